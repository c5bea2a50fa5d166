// The worker card printed from its form by the keys, over the mill of MillReportsFixture.
#pragma once

#include "MillReportsFixture.h"

#include <QDate>
#include <QString>
#include <array>

struct LaidOutReport;

class WorkerCardFixture : public MillReportsFixture
{
protected:
    // One of the card's four layouts: the options that choose it and the report file it prints
    // with.
    struct CardLayout
    {
        const char* style;     // optPrintStylePortrait or optPrintStyleLandscape
        const char* newPage;   // optNewPageNo, or optNewPageYes: each worker from a page of his own
        const char* file;      // "219.rpt" ...
        bool landscape;        // as the style says
        bool workerOnANewPage; // as newPage says
    };
    static const std::array<CardLayout, 4> kCardLayouts;

    // The card printed from the form: the period from 1 May 2010 to `to` typed, the layout's
    // options chosen, the worker's name typed (none: every worker), "&Reports" pressed with the
    // space bar; no box is shown. The report laid out, null when none was.
    const LaidOutReport* PrintCard(const QDate& to, const char* style, const char* newPage,
                                   const QString& worker);
};
