#pragma once
// The program-wide state of the filter stages: the block-filter model, the run state of the
// block filters and the exchange tables of the base-tip filter. The names of the program
// refer to its members (declared where they are used).
#include <QString>
#include <array>

// The frames of the tip window locked during a long operation (m_TIPP_tFrameSperre).
struct FrameLockRecord {
    static constexpr int kMax = 100;
    QString sFrameName[kMax + 1];
    bool iEnabled[kMax + 1] = {};
    int iAnzahl = 0;
    QString sSperrKey; // lower case; empty: no lock held
};

// Filter state; the names are declared in block_filter_model.h, sign_filter.h and exchange_tables.h.
struct FilterState {
    int g_BLOCKFILTER_iSpielauswahl[4][21][16] = {};
    QString g_BLOCKFILTER_sMinimum[4][21][15];
    QString g_BLOCKFILTER_sMaximum[4][21][15];
    QString g_BLOCKFILTER_sBereich[4][21][15];
    int g_BLOCKFILTER_iNegierung[4][21] = {};
    int g_BLOCKFILTER_nBetroffen[4][21][15] = {};
    int g_BLOCKFILTER_nGefiltert[4][21][15] = {};
    int g_BLOCKFILTER_iAktBlockNr[4] = {};
    int g_BLOCKFILTER_iBereichMax[15] = {};
    int g_BLOCKFILTER_iFilterArtNr = 0;
    std::array<int, 16> g_FILTERUNG_iAuswahlSpiele{};
    int g_FILTERUNG_iAnzAuswahlSpiele = 0;
    bool g_FILTERUNG_logErfolgBeiBlockende = false; // results only at the end of a block
    bool g_FILTERUNG_logErfolgMeldung = false; // a result box after each block
    int g_FILTERUNG_iErfolgSekunden = 5; // seconds the result box stays
    int g_FILTERUNG_iLetzterBlock = 0; // last block from the start block on with a condition
    int g_FILTERUNG_nFortschrittSchritt = 0; // progress step of the running block
    int g_FILTERUNG_nFortschrittZähler = 0; // work done since the last step
    QString g_GT_sAustauschtabelle[3][16];
    QString g_BLOCKFILTER_sRahmenTitel[7]; // titles of the six criterion frames of the part shown
    FrameLockRecord m_TIPP_tFrameSperre;
    bool g_TIPP_logBearbeitungSofortFreigeben = false; // [ALLGEMEIN] "Bearbeitung sofort freigeben"
    int g_BLOCKFILTER_iProgrammfunktion = 99; // function number of the part shown; 99 = none
    QString g_ANZEIGE_sAktTeil;               // part code the tip window was last arranged for
    unsigned g_FILTERKONTROLLE_nFarbeGelb = 0xFFFF; // back colour (0x00BBGGRR) of the criterion limits

    int signFilterProgress = 0; // value of the bar in the running sign-filter block

    void reset() { *this = FilterState(); }
};
inline FilterState filterState;
