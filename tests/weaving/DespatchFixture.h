// A company with a party, an agent, yarns, own beams (one free, one on a loom, one with a
// jobworker) and yarn cartons in stock, for the beam, yarn and rolls despatch challans: rows of the
// beam entry and of the opening cartons.
#pragma once

#include "support/MastersFixture.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <utility>
#include <vector>

class Connection;
class FlexGrid;
class frmLoomsJobworkTakaRecdEntry;

class DespatchFixture : public MastersFixture
{
public:
    // A carton line of a yarn challan to a jobworker as the user types it: a carton picked from
    // the stock list by its number, its net weight typed over when one is given; or (Picked
    // false) a carton number typed that no list offers, with the yarn POLY 80/36 picked, its lot
    // and its gross and tare weights typed, the net weight following them.
    struct SentCarton
    {
        QString CartonNo;
        bool Picked = true;
        QString NetWt;
        QString Lot, Gross, Tare;
    };

protected:
    void SetUp() override;
    void TearDown() override;

    enum : qlonglong
    {
        kParty = 101,
        kOtherParty = 102,
        kYarn = 201,
        kOtherYarn = 202,
        kGrey = 203,
    };

    // A beam entry of yarn POLY 80/36 and grey WOVEN GREY 44, lot L7, 4800 ends, at the loom
    // position, issued to the jobworker when one is given.
    void AddBeam(const QString& beamNo, double length, double netWt, int takas = 10,
                 const QString& position = QStringLiteral("Not Loaded"),
                 const QVariant& jobworker = {});
    // An opening carton of lot LOT-9, denier 80, S twist.
    void AddCarton(const QString& cartonNo, double gross, double tare, int cheese = 12,
                   const QString& item = QStringLiteral("POLY 80/36"));

    // A challan of beams to ALPHA TRADERS typed into the beam issue form and saved: a line per
    // beam of its number, takas, metres, gross, tare and net weights and poothas. False when the
    // form did not save it.
    bool SendToJobworker(const QString& challanNo, const QDate& date,
                         const std::vector<QStringList>& lines);
    // A challan of takas from ALPHA TRADERS typed into the taka received form and saved: the
    // takas (metres, weight) of the quality WOVEN GREY 44, numbered from the prefix K, woven on
    // the jobwork loom (its code and name) with grade code 1. False when the form did not save it.
    bool ReceiveFromJobworker(const QString& challanNo, const QDate& date, qlonglong loom,
                              const QString& loomName,
                              const std::vector<std::pair<QString, QString>>& takas);

    // A taka as typed into the taka received form: its number ("" keeps the number proposed from
    // the prefix), metres and weight.
    struct ReceivedTaka
    {
        QString TakaNo;
        QString Mtrs;
        QString Wt;
    };
    // The taka received form on a new challan from ALPHA TRADERS, typed as ReceiveFromJobworker
    // types it and not saved; the challan keeps the form's own date when `date` is null.
    frmLoomsJobworkTakaRecdEntry& FillTakasReceived(const QString& challanNo, const QDate& date,
                                                    qlonglong loom, const QString& loomName,
                                                    const std::vector<ReceivedTaka>& takas);

    // A challan of cartons to the jobworker `party` typed by keys into "Yarn Send To Jobwork
    // Entry" and saved. False when the form did not save it.
    bool SendYarnToJobworker(const QString& challanNo, const QDate& date, const QString& party,
                             const std::vector<SentCarton>& cartons);

    QList<QVariantMap> Rows(const QString& sql, const QVariantList& params = {});
    // The year end of the company (folder ABC, in the company list for the fixture's year) into
    // the folder ABC2025: the new year's file, open.
    std::shared_ptr<Connection> RunYearEnd();
    // The grid's row r, from column 1 on.
    static QStringList Line(const FlexGrid& grid, int row);
};
