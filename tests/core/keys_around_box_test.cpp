// Keys typed while a box comes up go back after it only into the field they were typed for: a
// Return, Enter, Escape or blank that would press a button, answer a box or reach the window
// (its default button, its Escape) is dropped there.
#include "core/message_box.h"
#include "support/message_box_responder.h"
#include "support/ui_helpers.h"
#include "widgets/held_keys.h"
#include "widgets/window_opener.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window with a field, a default button and a button that asks before it acts.
struct AskingProbe {
    AskingProbe()
    {
        window.setObjectName(QStringLiteral("frmProbe"));
        auto* layout = new QVBoxLayout(&window);
        txtFeld = new QLineEdit(&window);
        cmdAnlegen = new QPushButton(QStringLiteral("Anlegen"), &window);
        cmdLoeschen = new QPushButton(QStringLiteral("Löschen"), &window);
        layout->addWidget(txtFeld);
        layout->addWidget(cmdAnlegen);
        layout->addWidget(cmdLoeschen);
        cmdAnlegen->setDefault(true);
        QObject::connect(cmdAnlegen, &QPushButton::clicked, [this] { ++created; });
        QObject::connect(cmdLoeschen, &QPushButton::clicked, [] { yvMsgBoxText(QStringLiteral("Wirklich löschen?"), vbYesNo | vbDefaultButton2); });
        widgets::openWindow(&window);
        window.activateWindow();
        kvtest::processEvents();
    }
    ~AskingProbe() { window.hide(); }

    QDialog window;
    QLineEdit* txtFeld = nullptr;
    QPushButton* cmdAnlegen = nullptr;
    QPushButton* cmdLoeschen = nullptr;
    int created = 0;
};

struct TypedAhead {
    const char* what;
    bool fromField;    // else typed after a click on the button that asks
    const char* keys;  // typed right after, read while the box opens
    const char* field; // what the field holds after the box
};

const TypedAhead kTypedAhead[] = {
    {"Return after a value", true, "ab\n", "ab"},
    {"Enter alone", true, "\n", ""},
    {"Escape after a value", true, "x\x1b", "x"},
    {"Return after the click", false, "\n", ""},
    {"blank after the click", false, " ", ""},
    {"Return and a value after the click", false, "\nab", ""},
};

TEST(KeysAroundBox, AKeyGivenBackPressesNoButtonAndAnswersNoBox)
{
    for (const TypedAhead& c : kTypedAhead) {
        SCOPED_TRACE(c.what);
        AskingProbe probe;
        kvtest::MessageBoxResponder boxes;
        QObject typed;
        if (c.fromField) {
            probe.txtFeld->setFocus();
            boxes.expect(QStringLiteral("korrigiert"));
            // The field's value was taken: the box comes from the handler that took it.
            QTimer::singleShot(0, [] { yvMsgBoxText(QStringLiteral("Das Datum wurde korrigiert"), vbOKOnly); });
        } else {
            probe.cmdLoeschen->setFocus(); // as the press of a click gives it
            boxes.expect(QStringLiteral("Wirklich löschen"), vbNo);
            QTimer::singleShot(0, probe.cmdLoeschen, &QPushButton::click);
        }
        kvtest::postAllAtOnce(&typed, QString::fromUtf8(c.keys), probe.window.windowHandle());
        kvtest::waitUntil([&] { return boxes.count() > 0 && !widgets::keysHeldAroundBoxes(); });
        kvtest::processEvents();
        EXPECT_EQ(boxes.count(), 1);
        EXPECT_EQ(probe.created, 0);
        EXPECT_TRUE(probe.window.isVisible());
        EXPECT_EQ(probe.txtFeld->text(), QString::fromUtf8(c.field));
    }
}

} // namespace
