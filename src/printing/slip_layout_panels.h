#pragma once
// The panels of the slip-layout window: the slip's geometry, the two position tables, the
// extra-lottery and slip-number boxes, and the command bar. The window places and wires them;
// the rules behind their texts are in slip_layout_editor.
#include "printing/slip_layout.h"
#include "widgets/basic_controls.h"
#include "widgets/column_key.h"

#include <QString>

#include <array>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace widgets {
class DataGrid;
class DropDownButton;
class TextBox;
} // namespace widgets

namespace printing {

// frameAbmessungen and frameTippfeld: sides, margins, games, tip fields, blocks, box sizes.
class SlipGeometryPanel : public QWidget {
    Q_OBJECT
public:
    explicit SlipGeometryPanel(QWidget* parent = nullptr);
    void showLayout(const tScheinLayout& layout, bool superGame);
    // The geometry fields of the record from the inputs; the rest of `layout` stays.
    void takeInto(tScheinLayout& layout) const;
    int tipFields() const;
    QString gamesText() const;
    QString fieldsText() const;
    QString inputState() const;
    // The frame of the slip's sides and margins, for the window to place on its own.
    QWidget* dimensionsFrame() const { return dims_; }
    // Asked when the number of tip fields is left; false keeps the focus there.
    void setTipFieldsCheck(std::function<bool(int)> check) { tipFieldsCheck_ = std::move(check); }

signals:
    void changed();
    void spansChanged(); // the games or tip-field count as typed: the correction unit texts follow
    void verticalBlockClicked();
    void hintClicked();

private:
    void writeGamesCaption(bool always);
    void writeFieldsCaption(bool always);

    widgets::TextBox* txtLangeSeite;
    widgets::TextBox* txtSchmaleSeite;
    widgets::TextBox* txtAbstandObenRand;
    widgets::TextBox* txtAbstandLinksRand;
    widgets::TextBox* txtAnzSpiele;
    widgets::TextBox* txtStreckeSpiele;
    QLabel* lblStreckeSpiele;
    widgets::TextBox* txtAnzTippfelder;
    widgets::TextBox* txtStreckeTippfelder;
    QLabel* lblStreckeTippfelder;
    widgets::TextBox* txtAnzBlöcke;
    widgets::CheckBox* chkVertikalblockVorhanden;
    widgets::TextBox* txtVertikalblockAbstand;
    widgets::CheckBox* chkAlternativeBerechnung;
    widgets::TextBox* txtKästchenBreite;
    widgets::TextBox* txtAbstandTippkz;
    widgets::TextBox* txtAbstandNachTippfeld;
    widgets::TextBox* txtAbstandBlock;
    widgets::TextBox* txtStreckeSuperspiel;
    widgets::OptionButton* optReihenfolge012;
    widgets::OptionButton* optReihenfolge102;
    QLabel* lblSuperspielFolge;
    QPushButton* cmdHinweisBerechnung;
    QWidget* dims_ = nullptr;
    std::function<bool(int)> tipFieldsCheck_;
    bool loading_ = false;
};

// frameKoordinaten: the vertical positions of the games and the horizontal ones of the sign
// boxes, each table computed or typed by hand, and the automatic computation.
class SlipCoordinatesPanel : public widgets::Frame {
    Q_OBJECT
public:
    explicit SlipCoordinatesPanel(QWidget* parent = nullptr);
    // Rebuilds the games table with the fixture list's game numbers; the line lies below
    // game 13 when the bet type has a super game.
    void buildGames(bool superLine);
    void buildFields(int fields, const QString& drawSymbol);
    void showPositions(const SlipPositions& positions, int games);
    void showComputed(const SlipPositions& positions, int games); // leaves the tables typed by hand alone
    void takePositions(SlipPositions& positions, int games) const;
    void setManual(int games, int fields);
    int manualGames() const;
    int manualFields() const;
    void openManualInput(); // the tables accept input by their flags
    int rows() const;
    bool automatic() const;
    void setAutomatic(bool on);
    QString inputState() const;
    // The two tables' manual check boxes, placed by the window beside the boxes' manual inputs.
    QWidget* manualTablesFrame() const { return manualTables_; }

signals:
    void changed();
    void manualClicked();
    void automaticClicked(bool on);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeLine();

    widgets::DataGrid* gridSpiele;
    widgets::DataGrid* gridTippfelder;
    widgets::CheckBox* chkManuellSpielPositionen;
    widgets::CheckBox* chkManuellTKZPositionen;
    widgets::CheckBox* chkErrechnenAutomatik;
    QFrame* lineGridSpiele;
    QWidget* manualTables_;
    widgets::ColumnKey keys_[3];
    bool loading_ = false;
};

// frameZusatzlotterien and frameScheinnummer: where the six extra boxes and the slip number
// lie, under a sign box of a tip field or typed by hand.
class SlipBoxesPanel : public QWidget {
    Q_OBJECT
public:
    explicit SlipBoxesPanel(QWidget* parent = nullptr);
    void showReferences(const tScheinLayout& layout); // tip field, sign and heights
    void showPlaces(const tScheinLayout& layout);     // manual flags and positions
    void showComputed(const std::array<int, kSlipBoxes>& top, const std::array<int, kSlipBoxes>& left);
    void takeInto(tScheinLayout& layout) const;
    void setTipFieldMaximum(int fields);
    void openManualInput();
    void refreshReferences();
    QString referenceState() const; // frameZusatzlotterien
    QString numberState() const;    // frameScheinnummer
    // The frame of the positions typed by hand, for the window to place on its own.
    QWidget* manualFrame() const { return manual_; }

signals:
    void changed();
    void manualClicked();
    void hintClicked();

private:
    struct Row {
        widgets::TextBox* field = nullptr;
        widgets::TextBox* sign = nullptr;
        widgets::CheckBox* manual = nullptr;
        widgets::TextBox* top = nullptr;
        widgets::TextBox* left = nullptr;
    };
    std::array<Row, kSlipBoxes> rows_{};
    widgets::TextBox* txtAbstandObenJaFelder;
    widgets::TextBox* txtAbstandObenNeinFelder;
    widgets::TextBox* txtAbstandObenScheinNr;
    QPushButton* cmdHinweisZusatzlotterien;
    QWidget* manual_ = nullptr;
    bool loading_ = false;
};

// frameFunktionen: the commands of the window.
class SlipLayoutCommands : public widgets::Frame {
    Q_OBJECT
public:
    explicit SlipLayoutCommands(QWidget* parent = nullptr);
    void setStandardItemCaption(const QString& caption);
    void setComputeEnabled(bool on);
    bool computeEnabled() const;
    void setSaveEnabled(bool on); // saving and the test print
    void setDiscardEnabled(bool on);

signals:
    void closeClicked();
    void saveItem(int item); // 1 this layout, 2 as the standard
    void computeClicked();
    void testPrintClicked();
    void discardClicked();
    void readStandardClicked();

private:
    QPushButton* cmdBeenden;
    widgets::DropDownButton* cmdLayoutSpeichern;
    QPushButton* cmdPositionenErrechnen;
    QPushButton* cmdProbedruck;
    QPushButton* cmdZurücksetzen;
    QPushButton* cmdStandardEinlesen;
};

} // namespace printing
