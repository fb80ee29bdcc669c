#pragma once
// frameVorschau of the tip window: the range preview of one criterion row of the current
// tip-sign or base-tip block. It takes the place of the plan frame beside the block inputs
// while it is open; a double click takes a range over into the row's min/max fields.
#include "widgets/control_array.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace filters {
struct RunContext;
class BlockFilterPanel;
} // namespace filters

namespace tipwindow {

class RangePreviewPanel : public QGroupBox {
    Q_OBJECT
public:
    RangePreviewPanel(const filters::RunContext& window, filters::BlockFilterPanel& blocks, QWidget* parent = nullptr);

    // Every opening and closing is told first, however it comes (the window closes the
    // preview by its frame name too): the plan the preview stands in for gives way.
    void setVisible(bool visible) override;
    // Its wrapped text takes its lines from the list's share: asked for a height by its width,
    // the part's scroll area would give every criterion row its full height and scroll.
    bool hasHeightForWidth() const override { return false; }
    // Closes the open preview; one under a part not shown stays as it is.
    void closePreview();

    // The criterion row of the preview, and of the min/max field that last had the focus.
    int row() const { return m_iFilterZeile; }
    // The min/max field of criterion row iZeile had the focus: the preview opens there next.
    void setRow(int iZeile) { m_iFilterZeile = iZeile; }

    void Filtervorschau_Vorbereiten(int iZeile);
    void Filtervorschau_Berechnen(int iZeile);
    void Filtervorschau_Bereich_Übernehmen();
    // cmdVorschau: the row of the last focused field when it is 1..12, else row 1.
    void cmdVorschau_Click();
    void cmdVorschauUp_Click();
    void cmdVorschauDown_Click();
    void cmdZumTippplan_Click();
    void listVorschau_Click();
    void listVorschau_DblClick();

signals:
    void openChanged(bool open);
    // The rows are being counted (the window's create button waits meanwhile), and are counted.
    void countingChanged(bool counting);

private:
    // Steps 2 to 5 of opening and counting: frames, captions, row mark and the header lines.
    void showHead(int iZeile, bool logZählung);
    void markRow(int iZeile, bool logMarkiert);
    int currentKind() const;
    int currentBlock() const;

    QListWidget* listVorschau;
    QPushButton* cmdBerechnen;
    QPushButton* cmdÜbernehmen;
    QPushButton* cmdVorschauUp;
    QPushButton* cmdVorschauDown;
    int m_iFilterZeile = 0;
    QPushButton* cmdHeadBez;
    QLabel* lblVorschauTxt;
    widgets::ControlArray<QRadioButton> optBetrEntf; // 1 betroffen, 2 entfernbar
    QPushButton* cmdZumTippplan;

    const filters::RunContext& window_;
    filters::BlockFilterPanel& blocks_;
};

} // namespace tipwindow
