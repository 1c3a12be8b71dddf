#pragma once

#include <QStringList>

#include <vector>

namespace Excel {

/// One row of a table as its source text holds it (see data/README.md). Every error names the file and the line.
class SheetLine {
public:
    /// The rows of a source text, without its comments. Throws unless each has `columnCount` cells.
    static std::vector<SheetLine> parse(const QString& fileName, const QString& source, int columnCount);

    /// The same for one of the files in data/, which are built into the program.
    static std::vector<SheetLine> builtIn(const QString& fileName, int columnCount);

    /// Columns count from 1.
    int number(int column) const;
    QString text(int column) const;

private:
    SheetLine(QString fileName, int lineNumber, QStringList cells);

    [[noreturn]] void fail(const QString& problem) const;

    QString m_fileName;
    int m_lineNumber;
    QStringList m_cells;
};

} // namespace Excel
