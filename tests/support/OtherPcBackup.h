// Another PC backing a company up while a test watches: a child program (ChildProgram.h) that
// runs the backup of the program folder the test gave and waits part-way for the test.
#pragma once

#include <QString>

// The child routine's name. Its arguments: <program folder> <company folder> <target folder>
// <progress> [<slice bytes>]. It waits once, at the first progress step at or past <progress>, at
// the point of that number; when the backup ends it says "told <archive>", the archive its user is
// told of, or "failed <what its user is told>". <progress> "claimed": its file system offers only
// the claim of a name by an empty file (PlaceUnderNewName), and it waits at "claimed" once its
// archive's name is claimed. <slice bytes>: the copy reads the company file in slices of that size
// (FileSnapshot), so that a test can come between them with a small company.
extern const QString kOtherPcBackup;
