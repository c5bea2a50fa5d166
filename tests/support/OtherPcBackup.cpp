/*
 * Registers a child routine that backs up a company and pauses part-way for the test. Its outcome
 * is one flushed line on standard output, with exit code 0 for a finished backup and 1 for an
 * exception.
 */
#include "support/OtherPcBackup.h"

#include "platform/db/FileSnapshot.h"
#include "platform/system/FilePlacing.h"
#include "shell/company/CompanyBackup.h"
#include "support/ChildProgram.h"
#include "support/CompanyFixture.h"

#include <iostream>

const QString kOtherPcBackup = QStringLiteral("BackupOfAnotherProgram");

namespace {

int BackupOfAnotherProgram(const QStringList& args)
{
    try {
        WorkInProgramFolder(args[0]);
        if (args.size() > 4)
            FileSnapshot::SetSliceBytesForTests(args[4].toLongLong());
        if (args[3] == QStringLiteral("claimed")) {
            PlacingSeamOfTests().claimOnly = true;
            PlacingSeamOfTests().claimed = [](const QString&) {
                PauseAt(QStringLiteral("claimed"));
            };
        }
        // "claimed" would convert to 0 and pause at the first step too, so 1000 stands in to keep
        // the progress pause out of the way.
        const int waitFrom = args[3] == QStringLiteral("claimed") ? 1000 : args[3].toInt();
        bool waited = false;
        const QString archive = CompanyBackup::Run(args[1], args[2], [&](int step) {
            if (!waited && step >= waitFrom) {
                waited = true;
                PauseAt(args[3]);
            }
        });
        std::cout << "told " << archive.toStdString() << std::endl;
        return 0;
    } catch (const std::exception& e) {
        std::cout << "failed " << e.what() << std::endl;
        return 1;
    }
}
// Keep this name the same as kOtherPcBackup.
const ChildRoutine backupChild("BackupOfAnotherProgram", BackupOfAnotherProgram);

} // namespace
