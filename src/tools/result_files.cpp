#include "tools/result_files.h"

#include "core/message_box.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "platform/codec.h"
#include "platform/file_io.h"
#include "predictions/odds_completeness.h"

#include <QFileInfo>
#include <QStringList>
#include <cmath>

namespace tools {

namespace {

constexpr int kResultFileSums = 8;

QString resultFileRight(const QString& s, int w)
{
    const QString t = QString(w, u' ') + s;
    return t.right(w);
}

QString resultFileMoney(double x) { return resultFileRight(core::Format(x, u"#,##0.00"), 15); }

} // namespace

QString tipResultFile(const QString& sTippMitPfad)
{
    const QFileInfo fi(sTippMitPfad);
    QString name = fi.fileName().mid(8);
    // A name of 8 characters or fewer before ".TIPP" would leave no file name at all.
    if (name.isEmpty() || name.startsWith(u'.'))
        name = fi.fileName();
    if (name.endsWith(QLatin1String(".TIPP"), Qt::CaseInsensitive))
        name = name.left(name.size() - 5) + QStringLiteral(".TEST");
    const qsizetype cut = sTippMitPfad.size() - fi.fileName().size();
    return sTippMitPfad.left(cut) + name;
}

double tipResultCost(int nGespielt)
{
    if (nGespielt <= 0)
        return 0.0;
    return nGespielt * 0.50 + double((nGespielt + 11) / 12) * 0.35;
}

std::optional<std::array<double, 8>> tipResultSums(const QString& sInhalt, int raenge)
{
    std::array<double, 8> sums{};
    const QStringList lines = sInhalt.split(QStringLiteral("\r\n"));
    QString last;
    for (qsizetype i = lines.size() - 1; i >= 0 && last.isEmpty(); --i)
        last = lines[i].trimmed();
    if (last.isEmpty())
        return sums; // a new or empty file starts at 0
    const QStringList f = last.split(u';');
    const int first = 6 + 3 * raenge;
    if (f.size() != first + kResultFileSums)
        return std::nullopt;
    for (int k = 0; k < kResultFileSums; ++k)
        sums[std::size_t(k)] = YV_FUNC_dZahl_Aus_Text(f[first + k]);
    return sums;
}

QString tipResultLine(const TipResultInput& in, std::array<double, 8>& sums)
{
    const int n = std::max(0, in.raenge);
    const auto row = [&](int k) -> const evaluation::HitBalanceRow* {
        return k >= 1 && k <= int(in.balance.rows.size()) ? &in.balance.rows[std::size_t(k - 1)] : nullptr;
    };
    QStringList f;
    f << QFileInfo(in.sTippMitPfad).fileName().toUpper() << QString::number(in.niveau)
      << resultFileRight(core::Format(in.gespielt, u"#,##0"), 9);
    for (int k = 1; k <= n; ++k)
        f << resultFileMoney(row(k) ? YV_FUNC_dZahl_Aus_Text(row(k)->quote) : 0.0);
    for (int k = 1; k <= n; ++k)
        f << resultFileRight(row(k) ? row(k)->treffer : QString(), 9);
    for (int k = 1; k <= n; ++k)
        f << resultFileMoney(row(k) ? row(k)->gewinn : 0.0);
    const double cost = tipResultCost(in.gespielt), balance = in.balance.total - cost;
    f << resultFileMoney(in.balance.total) << resultFileMoney(cost) << resultFileMoney(balance);
    sums[0] += balance;
    if (in.niveau >= 1 && in.niveau <= 7)
        sums[std::size_t(in.niveau)] += balance;
    for (double s : sums)
        f << resultFileMoney(s);
    return f.join(u';');
}

TipResultWrite TESTDATEI_Tippzeile_Schreiben(const TipResultInput& in)
{
    if (in.niveau < 1 || in.niveau > 7 || !PROGNOSE_FUNC_logQuotenVollständig(1))
        return TipResultWrite::NotEvaluable;
    const QString file = tipResultFile(in.sTippMitPfad);
    const std::optional<QByteArray> old = platform::readLocalFile(file);
    const QString text = old ? platform::fromCp1252(*old) : QString();
    std::optional<std::array<double, 8>> sums = tipResultSums(text, in.raenge);
    if (!sums) {
        yvMsgBoxText(QStringLiteral("Die letzte Zeile der Ergebnisdatei\r\n") + file
                         + QStringLiteral("\r\nenthält keine laufenden Salden. Die Zeile dieses Tipps wird nicht angefügt."),
                     vbExclamation, QStringLiteral("Ergebnisdatei"));
        return TipResultWrite::SumsUnreadable;
    }
    QString out = text;
    if (!out.isEmpty() && !out.endsWith(QStringLiteral("\r\n")))
        out += QStringLiteral("\r\n");
    out += tipResultLine(in, *sums) + QStringLiteral("\r\n");
    if (!platform::writeFileAtomically(file, platform::toCp1252(out))) {
        yvMsgBoxText(QStringLiteral("Die Ergebnisdatei\r\n") + file + QStringLiteral("\r\nkonnte nicht geschrieben werden."),
                     vbExclamation, QStringLiteral("Ergebnisdatei"));
        return TipResultWrite::WriteFailed;
    }
    return TipResultWrite::Written;
}

} // namespace tools
