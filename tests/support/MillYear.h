// A generated year of a weaving mill, for the year-end test and benchmark: looms weaving own
// beams into takas with their weavers' lines, challans despatching most takas, opening yarn
// cartons issued to the floor and sent to jobworkers, beams sent to jobworkers and woven into
// takas there, rolls and twisted yarn, empty material sent and received, and the weavers' upar.
// At the year's end every loom and jobworker has a beam part-woven, some takas and cartons are
// in stock and the jobworkers hold yarn and empties. Codes from 900 up, so a fixture's own
// masters stay apart. No test framework: the benchmark builds it too.
//
// With EveryMovement the mill also buys yarn (cartons on bills), returns cartons to the supplier
// and despatches cartons, holds opening takas and work in process, takes takas back from its
// buyer, keeps beams in its store and sells some of them, and its jobworkers load the beams they
// are sent on their own looms; the first and the last day each carry one of every movement (takas
// woven, received, returned and despatched, woven and despatched the same day, cartons bought,
// issued, returned, despatched and sent, rolls sent, twisted yarn received, empties both ways,
// beams sent and sold), so that a carry that leaves out the movements of a period's first or last
// day shows.
#pragma once

#include <QDate>

class Connection;

struct MillYearSize
{
    int Looms = 4;
    int Days = 90;
    QDate Start{2024, 4, 1};
    int Jobworkers = 3;
    bool EveryMovement = false;
};

struct MillYearCounts
{
    int Takas = 0;
    int Challans = 0;
    int Cartons = 0;
    int Beams = 0;
};

// Writes the year into the open company file in one transaction.
MillYearCounts GenerateMillYear(Connection& db, const MillYearSize& size);
