/*
 * Turns tab-separated table text into checked rows whose cells are then read by column number. The
 * built-in route only loads the resource and hands its text to the parser. Each row keeps its file
 * and line, so that a cell that fails to parse later can still be located.
 */
#include "tables/SheetLine.h"

#include "base/Error.h"
#include "base/Text.h"

#include <QResource>

namespace Excel {

SheetLine::SheetLine(QString fileName, int lineNumber, QStringList cells)
    : m_fileName(std::move(fileName)), m_lineNumber(lineNumber), m_cells(std::move(cells)) {}

std::vector<SheetLine> SheetLine::parse(const QString& fileName, const QString& source, int columnCount) {
    std::vector<SheetLine> rows;
    int lineNumber = 0;
    for (QString line : source.split(u'\n')) {
        // Counted before any line is skipped, so comments and blank lines keep the numbers true to
        // the file.
        ++lineNumber;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Empty cells between tabs are kept, so they count as columns too.
        SheetLine row(fileName, lineNumber, line.split(u'\t'));
        if (row.m_cells.size() != columnCount)
            row.fail(base::format("{0} cells instead of {1}", row.m_cells.size(), columnCount));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<SheetLine> SheetLine::builtIn(const QString& fileName, int columnCount) {
    const QResource resource(":/tables/" + fileName);
    if (!resource.isValid())
        throw base::Error(base::format("{0} is not built in", fileName));
    return parse(fileName, QString::fromUtf8(resource.uncompressedData()), columnCount);
}

int SheetLine::number(int column) const {
    // Column 1 is cell 0.
    const QString& cell = base::at(m_cells, column - 1);
    const std::optional<int> value = base::tryParseInt(cell);
    if (!value)
        fail(base::format("column {0} holds \"{1}\" instead of a number", column, cell));
    return *value;
}

QString SheetLine::text(int column) const {
    // A real line break would end the row, so cells spell it as a backslash and an n.
    return QString(base::at(m_cells, column - 1)).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

void SheetLine::fail(const QString& problem) const {
    throw base::Error(base::format("{0}:{1}: {2}", m_fileName, m_lineNumber, problem));
}

} // namespace Excel
