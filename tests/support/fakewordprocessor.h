#pragma once

#include "wordprocessor.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QStringList>
#include <deque>

// A scripted word processor, installed for its own lifetime. Every call of every instance is
// logged by name ("create", "addDocument", "setPageValue", ...); set up what the next calls answer
// before the code under test runs:
//
//     FakeWordProcessor word;
//     word.available = false;          // creating an instance fails
//     word.failing << "saveAs";        // that call fails (saveAs: with saveErrors or kSaveFailed)
//     word.saveErrors.push_back(70);   // the next save fails with that error number
//     word.failure = { "Error: ...", false };  // what a failed call reports
class FakeWordProcessor final : public wordprocessor::Factory {
public:
    FakeWordProcessor();
    ~FakeWordProcessor() override;
    FakeWordProcessor(const FakeWordProcessor &) = delete;
    FakeWordProcessor &operator=(const FakeWordProcessor &) = delete;

    std::unique_ptr<wordprocessor::Application> create(wordprocessor::Need need) override;

    // Names of the calls in order; "create" for every attempt, successful or not.
    int count(const QString &call) const { return int(log.count(call)); }

    bool available = true;
    QSet<QString> failing;
    std::deque<int> saveErrors;
    // inPrintPreview answers true this many times, then false (or fails when previewReadFails).
    int previewReads = 1;
    bool previewReadFails = false;
    // What cut or copy puts on the clipboard as RTF; the pasted document when empty.
    QByteArray corrected;
    // What every instance reports about its failed calls.
    wordprocessor::Application::Failure failure;

    QStringList log;
    QList<wordprocessor::Need> needs;
    QByteArray pasted; // the RTF the last paste took from the clipboard
    QString caption;
    QList<std::pair<wordprocessor::PageValue, double>> pageValues;
    QStringList savedPaths;
    QStringList standardTexts; // the last texts the grammar check was told to leave alone
    int alive = 0; // instances not yet destroyed

private:
    wordprocessor::Factory *m_previous = nullptr;
};
