// A weaving company with what a mill keeps before its first taka: a firm, a loom, a yarn and a
// grey quality with its construction and labour rates, weavers, a warper and a drawer, grades.
#pragma once

#include "support/MastersFixture.h"

class MillFixture : public MastersFixture
{
protected:
    void SetUp() override;

    // A beam mounted on loom L-1 (code 1) at the position, of the grey GREY 60.
    void MountBeam(int srNo, const QString& beamNo, const QString& position, double length,
                   int takas, double workerRate = 0);
    // A saved taka of loom L-1 naming the beam at the lower position.
    void RecordTaka(int srNo, const QString& takaNo, const QString& beamNo, double mtrs);
};
