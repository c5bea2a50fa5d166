#include "ProgramFolderFixture.h"

#include "platform/system/ProgramFolder.h"
#include "shell/data/ProgramFiles.h"

void ProgramFolderFixture::SetUp()
{
    m_previous = ProgramFolder::Path();
    m_dir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_dir->isValid());
    ProgramFolder::SetPath(m_dir->path());
    EnsureProgramFiles();
}

void ProgramFolderFixture::TearDown()
{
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
