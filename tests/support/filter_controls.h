#pragma once
// Controls of the filter panels and grids that tests press and read, found by their names in
// the panel or grid that owns them (the panels keep their controls to themselves). Each takes
// the panel or grid; the arrays their index as well.
#include "support/ui_helpers.h"
#include "widgets/basic_controls.h"
#include "widgets/data_grid.h"
#include "widgets/text_box.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace filtercontrols {

template <class T, class Panel>
T* named(const Panel& p, const QString& name)
{
    return kvtest::control<T>(const_cast<Panel*>(&p), name);
}

#define KV_FILTER_CONTROL(Type, name) \
    template <class Panel> \
    Type* name(const Panel& p) { return named<Type>(p, QStringLiteral(#name)); }
#define KV_FILTER_CONTROLS(Type, name) \
    template <class Panel> \
    Type* name(const Panel& p, int i) { return named<Type>(p, QStringLiteral(#name "_%1").arg(i)); }

// The grids.
KV_FILTER_CONTROL(widgets::DataGrid, gridStrukturOffeneSpiele)
KV_FILTER_CONTROL(widgets::DataGrid, gridStruktur)
KV_FILTER_CONTROL(widgets::DataGrid, gridSequenzen)
KV_FILTER_CONTROL(widgets::DataGrid, gridDifferenzen)
KV_FILTER_CONTROL(widgets::DataGrid, gridTippplanImFilterfenster)
KV_FILTER_CONTROL(widgets::DataGrid, gridWahrscheinlichkeitsFilter)
KV_FILTER_CONTROL(widgets::DataGrid, gridQuotenfilter)
KV_FILTER_CONTROL(QLabel, lblNixDaHinweis)
KV_FILTER_CONTROL(QLabel, txtTRStrukturAuswahl)
KV_FILTER_CONTROLS(QRadioButton, optSequenzenAnzeigen) // 0 "Alle", 1 "Gewählt"
KV_FILTER_CONTROLS(QLabel, lblPWert)
KV_FILTER_CONTROLS(QLabel, lblQuote)
KV_FILTER_CONTROLS(QLabel, lblWQChancenBereich)
KV_FILTER_CONTROL(QPushButton, cmdWQErgebnis)
KV_FILTER_CONTROLS(QLabel, lblQuoteVorher)
KV_FILTER_CONTROLS(QLabel, lblQuoteNachher)

// The block frame and the panels beside it.
KV_FILTER_CONTROLS(QPushButton, cmdBlockNr)
KV_FILTER_CONTROLS(QPushButton, cmdFilterBlockWechsel)
KV_FILTER_CONTROLS(widgets::Frame, frameFilterart)
KV_FILTER_CONTROL(widgets::CheckBox, chkAnzeigeRangfolge)
// The grid of the blocks sits where the window placed it.
template <class Panel>
widgets::DataGrid* gridFilterblöcke(const Panel& p)
{
    auto* grid = qobject_cast<widgets::DataGrid*>(p.blockView());
    if (!grid)
        ADD_FAILURE() << "no block grid";
    return grid;
}
KV_FILTER_CONTROLS(QPushButton, cmdDelBereich)
KV_FILTER_CONTROL(widgets::TextBox, txtFileDifferenzen)
KV_FILTER_CONTROL(QPushButton, cmdDateiDifferenzen)
KV_FILTER_CONTROLS(QLabel, lblDifferenzenTipp)
KV_FILTER_CONTROL(QLabel, lblDFAnzTipps)
KV_FILTER_CONTROL(widgets::CheckBox, chkDFGTDifferenzen)
KV_FILTER_CONTROL(widgets::CheckBox, chkDFSchnellmodus)
KV_FILTER_CONTROL(QPushButton, cmdDifferenzenFilterLöschen)
KV_FILTER_CONTROL(QWidget, frameDifferenzen) // the analysis grid with its frame

KV_FILTER_CONTROLS(widgets::OptionButton, optSequenzenGroesse)
KV_FILTER_CONTROLS(widgets::OptionButton, optSQFilterMethode)
KV_FILTER_CONTROL(widgets::CheckBox, chkSeparierung)
KV_FILTER_CONTROL(widgets::CheckBox, chkSQGTSequenzen)
KV_FILTER_CONTROL(QLabel, lblEineMixAlle)
KV_FILTER_CONTROL(QLabel, lblSeqHinweis)
KV_FILTER_CONTROL(QPushButton, cmdWechselSeq)
KV_FILTER_CONTROL(QPushButton, cmdSequenzenCaption)
KV_FILTER_CONTROL(QPushButton, cmdFileSequenzen)

KV_FILTER_CONTROLS(widgets::OptionButton, optWQFilterungOnOff)
KV_FILTER_CONTROLS(widgets::OptionButton, optWQPrognArt)
KV_FILTER_CONTROL(widgets::TextBox, txtWQPrognTab)
KV_FILTER_CONTROL(QPushButton, cmdWQAnalyse)
KV_FILTER_CONTROLS(QLabel, lblFilterArtBez)
KV_FILTER_CONTROLS(QLabel, lblHinweisSimulation)
KV_FILTER_CONTROLS(widgets::TextBox, txtMin)
KV_FILTER_CONTROLS(widgets::TextBox, txtMax)

// The counts panel; the controls of its success frame sit where the window placed the frame.
KV_FILTER_CONTROLS(widgets::TextBox, txtAnzTippsVorher)
KV_FILTER_CONTROLS(widgets::TextBox, txtAnzEntfernt)
KV_FILTER_CONTROLS(widgets::TextBox, txtAnzTippsNachher)
KV_FILTER_CONTROL(widgets::TextBox, txtAnzTippsGespielt)
#define KV_SUCCESS_CONTROLS(Type, name) \
    template <class Panel> \
    Type* name(const Panel& p, int i) { return named<Type>(*p.successFrame(), QStringLiteral(#name "_%1").arg(i)); }
KV_SUCCESS_CONTROLS(QLabel, lblFilterBlock)
KV_SUCCESS_CONTROLS(widgets::TextBox, txtFilterart)
KV_SUCCESS_CONTROLS(widgets::TextBox, txtEntfBlock)
KV_SUCCESS_CONTROLS(widgets::TextBox, txtEntfGesamt)

#undef KV_SUCCESS_CONTROLS
#undef KV_FILTER_CONTROL
#undef KV_FILTER_CONTROLS

} // namespace filtercontrols
