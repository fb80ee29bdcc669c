// A measurement, not a check (disabled): opening the tip window on a saved 15-game tip of
// 14,348,907 rows, the time until the window is usable against reading the tip's rows file
// and against one plain pass over the row matrix (8-byte words, four accumulators). Every
// third row is taken out by the first tip-sign filter, so that the rows file holds a byte
// per row (the full variation alone is stored as one code of a few bytes).
#include "../bench/sequential_pass.h"
#include "core/bettype_values.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "support/message_box_responder.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"
#include "support/tip_window_controls.h"
#include "tipfiles/tip_file.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"
#include "tipwindow/frm3tipperstellung.h"
#include "support/program_folder_fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

class TipOpenTime : public kvtest::TipWindowFixture {
protected:
    void SetUp() override
    {
        boxes.allowAny(vbNo);
        startProgram(QString(), 15);
    }
    kvtest::MessageBoxResponder boxes;
};

TEST_F(TipOpenTime, DISABLED_FullTipAgainstReadingItsRowsFile)
{
    ASSERT_EQ(g_WETTART_iAnzSpiele, 15);
    const QString name = QStringLiteral("VOLL15.TIPP");
    frm3TippErstellung* w = openTip(name);
    ASSERT_NE(w, nullptr);
    fullPlan(w);
    kvtest::click(kvtest::cmdTippErstellen(w));
    ASSERT_EQ(g_TIPP_nAnzTippsGespielt, 14348907);
    int played = 0;
    for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); ++r) {
        vvTipp.state(r) = r % 3 == 0 ? 1 : 0;
        played += vvTipp.state(r) == 0;
    }
    const QString path = g_TIPP_sAktTippMitPfad;
    ASSERT_TRUE(TIPPDATEI_Tipp_Schreiben(w->runContext().progress(), tipfiles::frameLockOf(w->runContext().display()), path, 15));
    kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));
    kvtest::processEvents();

    // Best of three for each figure; the file comes from the page cache every time.
    const QString local = platform::resolvePath(path);
    qint64 read = 0, readOnce = 0, open = 0, pass = 0;
    qint64 size = 0;
    unsigned sum = 0;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        const std::optional<QByteArray> bytes = kvtest::readLocalFile(local);
        const qint64 r = t.nsecsElapsed();
        ASSERT_TRUE(bytes.has_value());
        size = bytes->size();
        read = i == 0 ? r : std::min(read, r);
        // The same bytes in one read of the known size: what the disk cache gives at best.
        t.restart();
        QFile f(local);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray whole = f.readAll();
        const qint64 once = t.nsecsElapsed();
        ASSERT_EQ(whole.size(), size);
        readOnce = i == 0 ? once : std::min(readOnce, once);

        t.restart();
        frm3TippErstellung* again = openTip(name);
        const qint64 o = t.nsecsElapsed();
        ASSERT_NE(again, nullptr);
        int playedAgain = 0;
        for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); ++r)
            playedAgain += vvTipp.state(r) == 0;
        ASSERT_EQ(playedAgain, played);
        open = i == 0 ? o : std::min(open, o);

        t.restart();
        sum += unsigned(bench::sequentialPass());
        const qint64 p = std::max<qint64>(t.nsecsElapsed(), 1);
        pass = i == 0 ? p : std::min(pass, p);
        kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));
        kvtest::processEvents();
    }
    std::printf("%d of 14,348,907 rows played; rows file %lld bytes read in %.2f ms (one read %.2f ms); "
                "window open and usable in %.1f ms; ratio %.1f (%.1f); "
                "plain pass over the matrix %.2f ms (sum %u), ratio %.1f\n",
                played, size, read / 1e6, readOnce / 1e6, open / 1e6, double(open) / double(std::max<qint64>(read, 1)),
                double(open) / double(std::max<qint64>(readOnce, 1)), pass / 1e6, sum,
                double(open) / double(pass));
}

} // namespace
