#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

/// Every test fails on a logged error that it did not announce: the error boundary must not hide our own bugs.
namespace test {

/// Announces errors that contain `text`. The test fails unless at least one is logged.
void expectError(const QString& text);

/// Lets errors that contain `text` pass, whether or not any is logged.
void allowError(const QString& text);

/// Every line logged so far in this test, at any severity.
QStringList loggedLines();

/// Whether any line logged so far contains `text`.
bool wasLogged(const QString& text);

/// Watches the log while each test runs, and prints it when the test fails.
class LogGuard : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override;
    void OnTestEnd(const testing::TestInfo& test) override;
};

} // namespace test

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
QT_END_NAMESPACE
