/*
 * Holds a snapshot of the listed folder names and an index into it; row data is fetched from
 * CompanyList only when ReadShown asks. The moves change the index alone, and relisting replaces
 * the snapshot. Reload has to come first, since ReOpenRecSet and AllowLan return at once on an
 * empty snapshot.
 */
#include "shell/company/CompanyFolderCursor.h"

#include "shell/company/CompanyList.h"

void CompanyFolderCursor::Reload()
{
    CompanyList::RefreshFolderExists();
    folders_ = CompanyList::ListedFolders();
    position_ = folders_.isEmpty() ? -1 : 0;
}

void CompanyFolderCursor::ReOpenRecSet()
{
    if (folders_.isEmpty())
        return;
    folders_ = CompanyList::ListedFolders();
    position_ = folders_.isEmpty() ? -1 : 0;
}

void CompanyFolderCursor::AllowLan()
{
    if (folders_.isEmpty())
        return;
    // The name is taken before relisting because ReOpenRecSet puts the index back to 0; when Seek
    // no longer finds it, the first folder stays shown.
    const QString remembered = ShownFolder();
    ReOpenRecSet();
    Seek(remembered);
}

QString CompanyFolderCursor::ShownFolder() const
{
    return position_ >= 0 && position_ < folders_.size() ? folders_.at(position_) : QString();
}

std::optional<CompanyRow> CompanyFolderCursor::ReadShown() const
{
    return position_ >= 0 ? CompanyList::Read(ShownFolder()) : std::nullopt;
}

bool CompanyFolderCursor::MoveFirst()
{
    if (folders_.isEmpty())
        return false;
    position_ = 0;
    return true;
}

bool CompanyFolderCursor::MoveLast()
{
    if (folders_.isEmpty())
        return false;
    position_ = int(folders_.size()) - 1;
    return true;
}

bool CompanyFolderCursor::Seek(const QString& folderName)
{
    const int found = int(folders_.indexOf(folderName));
    if (found < 0)
        return false;
    position_ = found;
    return true;
}

CompanyFolderCursor::Edge CompanyFolderCursor::Step(int step)
{
    const int target = position_ + step;
    if (target < 0) {
        position_ = 0;
        return Edge::First;
    }
    if (target >= folders_.size()) {
        position_ = int(folders_.size()) - 1;
        return Edge::Last;
    }
    position_ = target;
    return Edge::None;
}
