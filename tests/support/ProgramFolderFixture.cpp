/*
 * Points the program at a new temporary folder before a test and puts the earlier path back after
 * it, closing leftover report previews on the way.
 */
#include "ProgramFolderFixture.h"

#include "platform/report/ReportPreview.h"
#include "platform/system/ProgramFolder.h"
#include "shell/data/ProgramFiles.h"

#include <QApplication>
#include <QMdiSubWindow>

void ProgramFolderFixture::SetUp()
{
    m_previous = ProgramFolder::Path();
    m_dir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_dir->isValid());
    // Set before EnsureProgramFiles, so that the files are made in the new folder.
    ProgramFolder::SetPath(m_dir->path());
    EnsureProgramFiles();
}

void ProgramFolderFixture::TearDown()
{
    // A preview a test left open would take the focus from the next test's form.
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* preview = qobject_cast<ReportPreview*>(widget);
        if (!preview || !preview->isVisible())
            continue;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(preview->parentWidget()))
            sub->close();
        else if (preview->isWindow())
            preview->close();
    }
    // A window closed above may be waiting for its deferred delete, which runs here before the
    // folder goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProgramFolder::SetPath(m_previous);
    m_dir.reset();
}

QString ProgramFolderFixture::Home() const
{
    return ProgramFolder::Path();
}

QString ProgramFolderFixture::HomeFile(const QString& relative) const
{
    return Home() + QLatin1Char('/') + relative;
}
