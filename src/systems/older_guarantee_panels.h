#pragma once
// The panels of the older guarantee calculator: the file choice (mode, system kind and
// filters, folder tree and file list), the calculation conditions, the result (per-rank
// texts and the two lists), the file's key figures and notes, and the commands.
#include <QGroupBox>
#include <QString>
#include <QStringList>
#include <array>

#include "systems/older_guarantee.h"
#include "systems/older_guarantee_facts.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeView;
class QFileSystemModel;

namespace systems::older {

class FileChoicePanel : public QGroupBox {
    Q_OBJECT
public:
    explicit FileChoicePanel(QWidget* parent = nullptr);
    // Tip mode lists the tips folder's .TIPP files; system mode the chosen kind's filtered systems.
    void showTips(const QString& folder, const QString& countryCode, int games);
    void showSystems(const QString& standardFolder, const QString& profiFolder, int kind);
    bool systemMode() const;
    int count() const;
    // Selects the entry of that name (upper case), or entry 0; emits chosen.
    void mark(const QString& fileName);
    QString folder() const { return folder_; }
    // The games of the tips listed (the bet-type option chosen).
    int tipGames() const;
    QString chosenEntry() const;
    int chosenIndex() const;
    void select(int index);
    void refresh();
    void setLocked(bool locked);
    void resetAnalysis();

signals:
    void modeChosen(bool system);
    void chosen(const QString& path); // empty: nothing chosen
    void batchRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setFolder(const QString& folder);
    void showBetTypeFolder(int games); // another bet type's tips folder, or back with a beep
    void applyFilter();
    QString pattern() const;

    QRadioButton* optTipps_;
    QRadioButton* optSystem_;
    std::array<QRadioButton*, 3> optSystemArt_{};
    QLineEdit* txtGarantieRang_;
    QLineEdit* txtAnzZweiwege_;
    QLineEdit* txtAnzDreiwege_;
    QPushButton* cmdAlleSysteme_;
    QLabel* lblLandKZ_;
    std::array<QRadioButton*, 16> optWettart_{};
    QWidget* systemBox_;
    QWidget* betTypeBox_;
    QGroupBox* folderBox_;
    QTreeView* dirVerzeichnisse_;
    QFileSystemModel* dirs_;
    QListWidget* fileDateiListe_;
    QGroupBox* frameDateiListe_;
    QLabel* lblAnalyseErgebnis_;
    QString folder_, standardFolder_, profiFolder_, tipsFolder_;
    int games_ = 13;
    bool quiet_ = false;
};

class ConditionsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit ConditionsPanel(QWidget* parent = nullptr);
    Conditions conditions() const;
    void setValues(const QString& ranks, const QString& summaryFrom);
    void setSeparation(int separation);
    QString ranksText() const;
    QString summaryText() const;
    void setLocked(bool locked);

private:
    QLineEdit* txtAnzGewRänge_;
    QLineEdit* txtZusAbRang_;
    std::array<QRadioButton*, 5> optSeparierung_{};
};

class ResultPanel : public QWidget {
    Q_OBJECT
public:
    explicit ResultPanel(QWidget* parent = nullptr);
    void reset();
    void setName(const QString& name);
    void showLists(const QStringList& total, const QStringList& detail);
    void setRankTexts(const std::array<QString, 8>& texts, int from, int to);
    QString rankText(int r) const;
    QStringList total() const;
    QStringList detail() const;

private:
    QGroupBox* frameGarantieProRang_;
    QGroupBox* frameGarantieGesamt_;
    QGroupBox* frameGarantieEinzeln_;
    std::array<QLabel*, 8> lblGarantie_{};
    QListWidget* ListGarantieGesamt_;
    QListWidget* listGarantieEinzeln_;
};

class FactsPanel : public QWidget {
    Q_OBJECT
public:
    explicit FactsPanel(QWidget* parent = nullptr);
    void reset();
    void showFacts(const FileFacts& facts, bool tipMode);
    QString notes() const;
    QString playedText(bool tip) const;
    void setNotesEnabled(bool on);
    // "Tipp" or "System": the analysis frame's caption follows the mode.
    void setModeWord(const QString& word);

signals:
    void notesLeft(const QString& notes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* lblZwDw_;
    QLineEdit* txtBK_;
    QLineEdit* txtZW_;
    QLineEdit* txtDW_;
    QGroupBox* frameWerdegang_;
    QGroupBox* frameSystemText_;
    QGroupBox* frameAnalyse_;
    QLabel* lblAnalyseText_;
    std::array<QLineEdit*, 5> history_{};
    QLineEdit* txtAnzSystemReihen_;
    QPlainTextEdit* txtEigeneNotizen_;
};

class CommandPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit CommandPanel(QWidget* parent = nullptr);
    void setRunning(bool running);
    void setCanCompute(bool on);
    void setCanPrint(bool on);
    void setCanDelete(bool on);
    void setProgress(int value, int maximum);

signals:
    void computeClicked();
    void cancelClicked();
    void printClicked();
    void deleteClicked();
    void tipWindowClicked();
    void closeClicked();

private:
    QPushButton* cmdBerechnen_;
    QPushButton* cmdAbbrechen_;
    QPushButton* cmdDrucken_;
    QPushButton* cmdDateiLöschen_;
    QPushButton* cmdTippfenster_;
    QPushButton* cmdBeenden_;
    QProgressBar* progBar_;
    QLabel* lblHinweis_;
};

} // namespace systems::older
