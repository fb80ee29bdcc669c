#pragma once
// The program-wide state of the sequence and difference filters (one struct) and of the
// probability and odds filter with the sign structure (another). The names of the program
// refer to their members (declared in sequence_filter.h, difference_filter.h,
// probability_filter.h and structure_count.h).
#include <QString>

// Sequence and difference filters.
struct SequenceDifferenceState {
    int g_SQ_iSequenzlänge[21] = {};
    int g_SQ_iAnzeige[21] = {};
    int g_SQ_iSeparat[21] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int g_SQ_iFiltermethode[21] = {};
    int g_SQ_iTZoderGT[21] = {};
    short g_SQ_iSequenzAuswahl[21][7][730] = {};
    int g_SQ_nAnalyseAnzahl[15][730] = {};
    int g_SQ_iWechselsequenzNr[7][7] = {};
    int g_SQ_iWechselsequenzZeichen[7][7][7] = {};
    QString g_SQ_sWechselsequenzListe[7];

    QString g_DF_sVergleichsdatei[21];
    int g_DF_iTZoderGT[21] = {};
    int g_DF_nAnalyseBetroffenMin[21][16] = {};
    int g_DF_nAnalyseEntfernbarMin[21][16] = {};
    int g_DF_nAnalyseBetroffenMax[21][16] = {};
    int g_DF_nAnalyseEntfernbarMax[21][16] = {};
    QString g_DF_sOrdner;

    void reset() { *this = SequenceDifferenceState(); }
};
inline SequenceDifferenceState sequenceDifferenceState;

// Probability and odds filter, sign structure.
struct ProbabilityStructureState {
    int g_WQ_iGewünscht = 0;
    int g_WQ_iPrognoseArt = 0;
    int g_WQ_iPrognoseTab = 0;
    QString g_WQ_sMin[3];
    QString g_WQ_sMax[3];
    int g_WQ_nBetroffen[3] = {};
    int g_WQ_nGefiltert[3] = {};
    double g_WQ_dPWertAnzahlVorher[42] = {};
    double g_WQ_dPWertAnzahlNachher[42] = {};
    double g_WQ_dQuotenAnzahlVorher[42] = {};
    double g_WQ_dQuotenAnzahlNachher[42] = {};
    double g_WQ_dPWertSchnittVorher = 0, g_WQ_dPWertSchnittNachher = 0;
    double g_WQ_dQuoteSchnittVorher = 0, g_WQ_dQuoteSchnittNachher = 0;

    int g_STRUKTUR_nZeichenJeCode[256][16][3] = {};
    int g_STRUKTUR_nEntferntJeBlock[11][21] = {};
    int g_STRUKTUR_nZeichenJeStufe[11][16][3] = {};
    int g_STRUKTUR_nAnzahlJeStufe[11] = {};
    int g_STRUKTUR_nAnzDivStrukturen[7][16][3] = {};
    int g_STRUKTUR_nAnzDivStrukturenSUM[7] = {};
    QString g_STRUKTUR_sPrzDivStrukturen[7][16][3];
    // Class bounds of the analysis, built on first use.
    double g_WQ_dQuotenklassen[42] = {};
    double g_WQ_dPWertKlassen[42] = {};

    void reset() { *this = ProbabilityStructureState(); }
};
inline ProbabilityStructureState probabilityStructureState;
