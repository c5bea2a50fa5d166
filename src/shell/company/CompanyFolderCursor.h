// The company forms' recordset over the company list: the listed folders in list order and the
// one shown. The list is read again before each use, so a company another user adds or whose
// folder goes away is seen without reopening the form.
#pragma once

#include "shell/company/CompanyRow.h"

#include <QStringList>
#include <optional>

class CompanyFolderCursor
{
public:
    // Marks which folders are present, lists them again and stands on the first.
    void Reload();
    // Lists the folders again and stands on the first; an empty list stays empty until Reload.
    void ReOpenRecSet();
    // Lists the folders again, staying on the shown folder while it is still listed.
    void AllowLan();

    bool IsEmpty() const { return folders_.isEmpty(); }
    // The folder shown, empty when none is.
    QString ShownFolder() const;
    // The row of the folder shown, if one is shown and has a row.
    std::optional<CompanyRow> ReadShown() const;

    // Stands on the first or last folder; false when nothing is listed.
    bool MoveFirst();
    bool MoveLast();
    // Stands on that folder when it is listed; false (staying put) when it is not.
    bool Seek(const QString& folderName);

    // Where a step stopped short: moved as asked, or held at the first or the last folder.
    enum class Edge
    {
        None,
        First,
        Last
    };
    // Moves step folders on (-1 previous, +1 next), held within the list. The list is not empty.
    Edge Step(int step);

private:
    QStringList folders_;
    int position_ = -1; // -1: none shown
};
