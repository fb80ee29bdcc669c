#pragma once
// The members' statements of a quarter: for each member and week the text statement, the week's
// change list, the member balance file, the closing balances and one PDF document per member.
#include "syndicate/member_account.h"

#include <QString>
#include <QStringList>

class QWidget;
class VB2PDF;

namespace syndicate {

// The pages of one member's statement: page titles, week headers, entry lines and page ends of
// 98 characters, 67 lines and the foot line per page. Every line also lands in `lines` ("\f"
// after each page), so the layout can be read without the PDF.
class StatementPages {
public:
    StatementPages(VB2PDF* pdf, const QString& quarterTag, const QString& code, const QString& name,
                   const QString& standText, bool quarterSplit = false);
    // One week's entries; true when the week wrote any page content.
    bool writeWeek(const WeekData& week, int year, bool currentWeek, bool openFlag,
                   const std::vector<StatementEntry>& entries);
    // Ends the last page, which finishes the document; false when the file could not be written.
    bool finish();

    QStringList lines;
    int pageNumber() const { return page_; }

private:
    void put(const QString& text);
    void entryLine(QString text);
    void weekHeader();
    void pageTitle();
    bool endPage();
    QString balanceLine(const StatementEntry& e) const;

    VB2PDF* pdf_;
    QString tag_, code_, name_, stand_;
    QString headerText_;
    int weekNumber_ = 0;
    int lineCount_ = 0, page_ = 0;
    bool quarterSplit_;
    bool headerWritten_ = false, continuation_ = false, infoStarted_ = false, infoGate_ = false, lastPage_ = false;
    QString carry_;
};

// Ends a page of a syndicate document: empty lines up to line 67, the rule and the foot text
// cut to leave room for "Seite: " and the page number; the last page finishes the document
// (false when its file could not be written).
bool endDocumentPage(QStringList& lines, VB2PDF* pdf, int& lineCount, int width, const QString& footText, int page,
                     bool last);

// The text statement's row of an entry (PreviousBalance, Payment, Stake, Winnings).
QString statementRow(const StatementEntry& e);
// "Müller_Hans" shown as "Hans Müller"; a surname over 14 characters shortens the first name.
QString displayName(const QString& name);
// The week's paths: the text statement of a member (by the member's file name) and the change list.
QString weekStatementPath(int year, int week, const QString& fileName);
QString weekChangesPath(int year, int week);

struct StatementRun {
    bool stopped = false;
    int members = 0; // selected members
    QString pdfPath; // the distributed copy, or the single member's PDF
    QString pdfFolder;   // where the members' PDFs are written
    QStringList written; // names of the members whose statement was made
    QStringList skipped; // "name (Kennung)" of the members left out for want of a playing contract
};

// What a finished run tells the user: where the statements went and who was left out.
QString statementRunReport(const StatementRun& run, bool distributed);

// The statement run for one member's Kennung, or all members for "" and "_Alle"; `distribute`
// copies each member's PDF into the member's folder.
StatementRun runStatements(const QString& member, bool distribute);

} // namespace syndicate

// The statement run as the windows call it: sPdfPfad receives the path to open (empty after an
// all-members run without distribution).
void TG_Mitspielerabrechnungen_Erstellen(QWidget* oForm, const QString& sMitspieler, int iModus, QString& sPdfPfad);
