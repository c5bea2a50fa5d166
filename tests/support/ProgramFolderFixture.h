// Every test gets a fresh, empty program folder (a temporary folder, removed afterwards) with the
// program's data files made in it, as on a first start.
#pragma once
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class ProgramFolderFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The program folder of this test.
    QString Home() const;
    // A path inside the program folder.
    QString HomeFile(const QString& relative) const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previous;
};
