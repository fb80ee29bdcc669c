/*
 * Carries the settings of the random reduction from the program INI into the controls of a window
 * and back. Reading supplies a default for each missing key and also sets
 * g_USER_iWPBevorzugteVerteilung; writing takes its values from the controls alone. A snapshot
 * taken after reading can be compared with a later one to find unsaved changes.
 */
#include "reductions/zk_parameters.h"
#include "bettypes/master_file.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "core/utilities.h"

using namespace reductions;

namespace {

using bettypes::kAllgemein;

// Selects the option of a stored value; a value without an option takes the key's default.
void selectOption(widgets::ControlArray<widgets::OptionButton>& options, int value, int fallback)
{
    widgets::OptionButton* o = options.at(value);
    // If the fallback has no option either, the selection stays as it is.
    if (!o)
        o = options.at(fallback);
    if (o)
        o->setChecked(true);
}

} // namespace

QString ZkParameterControls::snapshot() const
{
    QStringList parts;
    parts << QString::number(YV_FUNC_iGewaehlteOption(optBevorzugteZufallskürzung))
          << QString::number(YV_FUNC_iGewaehlteOption(optWPAbdeckungsbreite));
    // A missing text box counts as empty here, whereas reading and writing need all seven pointers
    // set. The order is fixed, so equal inputs give equal strings.
    for (const widgets::TextBox* t : {txtWPAnzDL, txtWPMinPrz, txtWPMaxZeitGesamt, txtWPMaxZeitFund, txtWPBevorzugteAnzTipps,
                                      txtInterneMinDIFF, txtInterneGewichtung})
        parts << (t ? t->text() : QString());
    return parts.join(QLatin1Char(';'));
}

void ZK_WP_Parameter_Einlesen(ZkParameterControls& f)
{
    const QString ini = g_MAIN_sProgrammIni;
    int preset = INI_FUNC_iGetInteger(kAllgemein, QStringLiteral("WP Bevorzugte Verteilung"), 0, ini);
    // The values 1 to 3 have no option button. They are moved to 7 and stored at once, so a 2 in
    // the INI is a 7 from the first reading on.
    if (preset >= 1 && preset <= 3) {
        preset = 7;
        INI_SetInteger(kAllgemein, QStringLiteral("WP Bevorzugte Verteilung"), 7, ini);
    }
    selectOption(f.optBevorzugteZufallskürzung, preset, 0);
    g_USER_iWPBevorzugteVerteilung = preset;
    f.txtWPAnzDL->setValue(INI_FUNC_nGetLong(kAllgemein, QStringLiteral("WP Maximal Durchläufe"), 1000, ini));
    f.txtWPMinPrz->setValue(INI_FUNC_dGetDouble(kAllgemein, QStringLiteral("WP Mindestprozent"), 0.0, ini));
    f.txtWPMaxZeitGesamt->setText(INI_FUNC_sGetString(kAllgemein, QStringLiteral("WP Maximalzeit Gesamtdauer"), QStringLiteral("00:05"), ini));
    f.txtWPMaxZeitFund->setText(INI_FUNC_sGetString(kAllgemein, QStringLiteral("WP Maximalzeit letzter Fund"), QStringLiteral("00:01"), ini));
    selectOption(f.optWPAbdeckungsbreite, INI_FUNC_iGetInteger(kAllgemein, QStringLiteral("WP Abdeckungsbreite"), 2, ini), 2);
    f.txtWPBevorzugteAnzTipps->setValue(INI_FUNC_nGetLong(kAllgemein, QStringLiteral("WP Vorschlag Tippreihenanzahl"), 36, ini));
    f.txtInterneMinDIFF->setValue(INI_FUNC_iGetInteger(kAllgemein, QStringLiteral("WP Interne Mindestdifferenz"), 2, ini));
    f.txtInterneGewichtung->setValue(INI_FUNC_dGetDouble(kAllgemein, QStringLiteral("WP Interne Gewichtung"), 2.0, ini));
}

bool ZK_WP_Parameter_Schreiben(ZkParameterControls& f)
{
    const QString ini = g_MAIN_sProgrammIni;
    // The batch spans all writes below, and the result of commit() is the only one the caller
    // gets. A new key therefore belongs before that call.
    IniWriteBatch batch;
    INI_SetInteger(kAllgemein, QStringLiteral("WP Bevorzugte Verteilung"), YV_FUNC_iGewaehlteOption(f.optBevorzugteZufallskürzung), ini);
    INI_SetLong(kAllgemein, QStringLiteral("WP Maximal Durchläufe"), int(f.txtWPAnzDL->value()), ini);
    INI_SetDouble(kAllgemein, QStringLiteral("WP Mindestprozent"), f.txtWPMinPrz->value(), ini);
    // Both time limits are stored as the text stands in the box, without a check of the format.
    INI_SetString(kAllgemein, QStringLiteral("WP Maximalzeit Gesamtdauer"), f.txtWPMaxZeitGesamt->text(), ini);
    INI_SetString(kAllgemein, QStringLiteral("WP Maximalzeit letzter Fund"), f.txtWPMaxZeitFund->text(), ini);
    INI_SetInteger(kAllgemein, QStringLiteral("WP Abdeckungsbreite"), YV_FUNC_iGewaehlteOption(f.optWPAbdeckungsbreite), ini);
    INI_SetLong(kAllgemein, QStringLiteral("WP Vorschlag Tippreihenanzahl"), int(f.txtWPBevorzugteAnzTipps->value()), ini);
    INI_SetInteger(kAllgemein, QStringLiteral("WP Interne Mindestdifferenz"), int(f.txtInterneMinDIFF->value()), ini);
    INI_SetDouble(kAllgemein, QStringLiteral("WP Interne Gewichtung"), f.txtInterneGewichtung->value(), ini);
    // No control shows this key; each save sets it back to 0.
    INI_SetDouble(kAllgemein, QStringLiteral("WP Diff"), 0, ini);
    return batch.commit();
}
