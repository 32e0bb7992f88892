#pragma once

#include "word/libreoffice.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace tamu::test {

// One LibreOffice profile for all tests of a run, so that parallel runs and
// the user's own LibreOffice are not touched; at the end every instance
// started with it is ended.
class LibreOfficeTest : public ::testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    // Skipped in a build without LibreOffice.
    void SetUp() override;

protected:
    static LibreOfficeEinstellungen einstellungen();
    // A delivered template beside the test executable.
    static QString vorlage(int nummer);
    // The documents as plain text, one line per paragraph, converted by a
    // LibreOffice of its own.
    static QStringList alsText(const QStringList& dokumente);
    static QString alsText(const QString& dokument) { return alsText(QStringList{dokument})[0]; }
    // The text of a PDF file.
    static QString pdfText(const QString& datei);
    // soffice processes still running with the profile.
    static int laufendeInstanzen(const LibreOfficeEinstellungen& e = einstellungen());

private:
    static std::unique_ptr<QTemporaryDir> verzeichnis_;
};

} // namespace tamu::test
