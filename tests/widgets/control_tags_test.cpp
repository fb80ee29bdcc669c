// Hints derived for controls that have none of their own.
#include "widgets/control_tags.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(ControlTags, UntaggedControlsTakeTheTextsBesideThem)
{
    QWidget window;
    auto* outer = new QVBoxLayout(&window);
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    auto* code = new QLineEdit(&window);
    auto* games = new QLineEdit(&window);
    row->addWidget(code);
    row->addWidget(new QLabel(QStringLiteral("Landescode"), &window));
    // This field stands between two labels and takes the one that follows it, as code does, not
    // the Landescode in front of it.
    row->addWidget(games);
    row->addWidget(new QLabel(QStringLiteral("Anzahl Spiele"), &window));
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    // Here the caption comes before its control, the other way round from the row above.
    grid->addWidget(new QLabel(QStringLiteral("Drucker"), &window), 0, 0);
    auto* printer = new QComboBox(&window);
    // Being editable gives the box a line edit of its own, which the last two checks ask for;
    // without it lineEdit() would be null.
    printer->setEditable(true);
    grid->addWidget(printer, 0, 1);
    auto* group = new QGroupBox(QStringLiteral("Hintergrund"), &window);
    outer->addWidget(group);
    auto* groupRow = new QHBoxLayout(group);
    auto* blue = new QRadioButton(QStringLiteral("&blau"), group);
    groupRow->addWidget(blue);
    auto* sizeRow = new QHBoxLayout;
    outer->addLayout(sizeRow);
    sizeRow->addWidget(new QLabel(QStringLiteral("Größe:"), &window));
    auto* small = new QRadioButton(QStringLiteral("klein"), &window);
    auto* big = new QRadioButton(QStringLiteral("groß"), &window);
    sizeRow->addWidget(small);
    // Only small stands right beside the label, yet both buttons expect its text in front of their
    // own, with a single colon: Größe: klein and Größe: groß.
    sizeRow->addWidget(big);
    auto* bold = new QCheckBox(QStringLiteral("Fett&schrift"), &window);
    auto* save = new QPushButton(QStringLiteral("&Speichern"), &window);
    auto* bare = new QPushButton(&window);
    // Set before the hints are derived, so the case for save shows that a tag already there is
    // kept.
    widgets::setTag(save, QStringLiteral("0,Eigener Hinweis"));
    outer->addWidget(bold);
    outer->addWidget(save);
    outer->addWidget(bare);

    widgets::tagControlsFromCaptions(&window);
    // The expected tags begin with 0 and a comma, and the & that marks a shortcut letter is gone:
    // Fett&schrift gives Fettschrift, &blau in its group gives Hintergrund: blau.
    const struct {
        QWidget* control;
        const char* tag;
    } cases[] = {
        {code, "0,Landescode"},       {games, "0,Anzahl Spiele"},        {printer, "0,Drucker"},
        {blue, "0,Hintergrund: blau"}, {small, "0,Größe: klein"},         {big, "0,Größe: groß"},
        {bold, "0,Fettschrift"},       {save, "0,Eigener Hinweis"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(widgets::tag(c.control), QString::fromUtf8(c.tag)) << c.tag;
    EXPECT_FALSE(widgets::hasTag(bare));                 // nothing to tell
    EXPECT_FALSE(widgets::hasTag(printer->lineEdit()));  // the list box's own part shows the list's hint
    EXPECT_EQ(widgets::hintControl(printer->lineEdit()), printer);
}
