#include "core/platform/report/ReportEngine.h"
#include "core/platform/base/Variants.h"

#include "core/platform/base/Money.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/files/WholeFile.h"
#include "core/platform/report/Barcode.h"
#include "core/platform/report/ReportContext.h"
#include "core/platform/report/ReportFormat.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageRanges>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>
#include <map>

namespace {

enum class Role {
    ReportHeader,
    PageHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    PageFooter,
    ReportFooter
};

// Twips of leeway when comparing positions.
constexpr double Slack = 0.5;
// Sub-reports inside sub-reports, at most.
constexpr int MaxDepth = 8;

bool isText(ReportElement::Kind k)
{
    return k == ReportElement::Kind::Label || k == ReportElement::Kind::Field
        || k == ReportElement::Kind::PageNumber || k == ReportElement::Kind::PageCount;
}

// One run of a report over its rows: the top report or a sub-report.
struct Run
{
    explicit Run(Report &r)
        : rep(r)
    {
    }
    Report &rep;
    int rows = 0;
    QList<QList<int>> groupStart;  // per group level, per row: first row of its group
    QList<QList<int>> groupEnd;    // last row of its group
    double x = 0;                  // offset of the bands from the left margin
    bool top = false;
    int row = -1;
    bool rowsBegun = false;  // a row or group header is placed: its heads repeat on new pages
};

// A laid out band, ready to be cut at its sub-reports and placed.
struct Built
{
    struct Part
    {
        const ReportElement *element;
        QRectF rect;
        QString text;
    };
    QList<Part> parts;
    double height = 0;
};

struct Block
{
    double height = 0;
    QList<ReportItem> items;
};

// ----- blocks taller than what is left of a page

// The lines of a wrapped text as the painter lays them out: the first
// character of each line, and each line's top and bottom from the top of
// the first line.
struct TextLines
{
    QList<int> starts;
    QList<double> tops;
    QList<double> bottoms;
    double height() const { return bottoms.isEmpty() ? 0 : bottoms.last(); }
};

// The type of a one-line text made smaller until the text fits its box
// between the paddings, measured as paintItem measures it.
void shrinkToFit(ReportItem &item)
{
    const double room = item.rect.width() - 2 * ReportEngine::TextPaddingX;
    for (int i = 0; i < 10 && room > 0; ++i) {
        const double need = QFontMetricsF(ReportEngine::font(item.font)).horizontalAdvance(item.text);
        if (need <= room || item.font.points <= 1)
            return;
        item.font.points = std::max(1.0, item.font.points * room / need * 0.98);
    }
}

bool isWrapped(const ReportItem &item)
{
    return item.kind == ReportItem::Kind::Text && !item.pageNumber && !item.pageCount
        && (item.wordWrap || item.text.contains(u'\n'));
}

TextLines textLines(const ReportItem &item)
{
    const QFont font = ReportEngine::font(item.font);
    QString text = item.text;
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option(item.align);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const double width = std::max(1.0, item.rect.width() - 2 * ReportEngine::TextPaddingX);
    const double leading = QFontMetricsF(font).leading();
    TextLines out;
    double y = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        y = std::ceil(y + leading);  // lines stand on whole units, as the painter puts them
        out.starts << line.textStart();
        out.tops << y;
        y += line.ascent() + line.descent();
        out.bottoms << y;
    }
    layout.endLayout();
    return out;
}

// Where the first line of a wrapped text stands in its box, from the box's
// top: under the padding, and lower for a text centred or at the bottom.
double linesOffset(const ReportItem &item, const TextLines &lines)
{
    const double inner = item.rect.height() - 2 * ReportEngine::TextPaddingY;
    double offset = 0;
    if (item.align & Qt::AlignVCenter)
        offset = (inner - lines.height()) / 2;
    else if (item.align & Qt::AlignBottom)
        offset = inner - lines.height();
    return ReportEngine::TextPaddingY + std::max(0.0, offset);
}

// Boxes and rules that run down across a cut are cut with it.
bool isFrame(const ReportItem &item)
{
    return item.kind == ReportItem::Kind::Box || (item.kind == ReportItem::Kind::Line && item.rect.height() != 0);
}

// The part of a wrapped text from line `from` to line `to` (excluded), in
// a box of its own whose top is `top`, its lines from the box's top.
ReportItem textPart(const ReportItem &item, const TextLines &lines, qsizetype from, qsizetype to, double top,
                    double bottom)
{
    ReportItem part = item;
    const qsizetype end = to < lines.starts.size() ? lines.starts[to] : item.text.size();
    part.text = item.text.mid(lines.starts[from], end - lines.starts[from]);
    if (part.text.endsWith(u'\n'))
        part.text.chop(1);
    part.align = (item.align & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    part.rect = QRectF(item.rect.left(), top, item.rect.width(), bottom - top);
    return part;
}

// Cuts a block at the lowest place at or above `room` that cuts no line of
// text, no picture and no bar code: the part above the cut, and the rest
// as a block of its own whose top is the cut. A wrapped text across the cut
// is split between its lines, its first lines above, the others at the top
// of the rest. nullopt when nothing can stand above any such place.
std::optional<std::pair<Block, Block>> splitBlock(const Block &block, double room)
{
    const double pad = ReportEngine::TextPaddingY;
    // What each item forbids: a cut inside (from, to).
    QList<std::pair<double, double>> forbidden;
    QList<TextLines> lines(block.items.size());
    for (qsizetype i = 0; i < block.items.size(); ++i) {
        const ReportItem &item = block.items[i];
        const double top = item.rect.top();
        const double bottom = item.rect.bottom();
        if (isFrame(item) || item.rect.height() <= 0)
            continue;
        if (isWrapped(item)) {
            lines[i] = textLines(item);
            if (lines[i].starts.isEmpty())
                continue;
            // Cut anywhere under its first line.
            forbidden.append({top, top + linesOffset(item, lines[i]) + lines[i].bottoms.first() + pad});
            continue;
        }
        if (item.kind == ReportItem::Kind::Text && item.text.isEmpty() && !item.pageNumber && !item.pageCount)
            continue;
        forbidden.append({top, bottom});
    }
    double cut = room;
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto &[from, to] : forbidden) {
            if (cut > from + Slack && cut < to - Slack) {
                cut = from;
                moved = true;
            }
        }
    }
    if (cut <= Slack)
        return std::nullopt;

    Block above;
    Block rest;
    above.height = cut;
    QList<qsizetype> frames;  // items of the rest that are frames cut in two
    for (qsizetype i = 0; i < block.items.size(); ++i) {
        const ReportItem &item = block.items[i];
        const double top = item.rect.top();
        const double bottom = item.rect.bottom();
        if (bottom <= cut + Slack) {
            above.items.append(item);
            continue;
        }
        if (top >= cut - Slack) {
            ReportItem moved = item;
            moved.rect.translate(0, -cut);
            rest.items.append(moved);
            continue;
        }
        if (isFrame(item)) {
            ReportItem upper = item;
            upper.rect.setBottom(cut);
            above.items.append(upper);
            ReportItem lower = item;
            lower.rect = QRectF(item.rect.left(), 0, item.rect.width(), bottom - cut);
            frames.append(rest.items.size());
            rest.items.append(lower);
            continue;
        }
        const TextLines &l = lines[i];
        if (!isWrapped(item) || l.starts.isEmpty()) {
            // An empty text or a box behind texts: its top part.
            ReportItem upper = item;
            upper.rect.setBottom(cut);
            above.items.append(upper);
            continue;
        }
        const double offset = linesOffset(item, l);
        qsizetype fit = 0;  // lines above the cut
        while (fit < l.bottoms.size() && top + offset + l.bottoms[fit] + pad <= cut + Slack)
            ++fit;
        const double first = top + offset - pad;  // the top of a box whose first line lies where it lay
        above.items.append(textPart(item, l, 0, fit, first, cut));
        if (fit < l.starts.size()) {
            const double lower = top + offset + l.tops[fit] - pad - cut;
            const double needed = l.bottoms.last() - l.tops[fit] + 2 * pad;
            rest.items.append(textPart(item, l, fit, l.starts.size(), lower,
                                       std::max(bottom - cut, lower + needed)));
        }
    }
    // A text split between lines lies higher in the rest than the cut: the
    // rest comes down by that much, its cut frames still start at its top.
    double lead = 0;
    for (const ReportItem &item : rest.items)
        lead = std::max(lead, -item.rect.top());
    rest.height = block.height - cut + lead;
    for (qsizetype i = 0; i < rest.items.size(); ++i) {
        QRectF &r = rest.items[i].rect;
        if (frames.contains(i))
            r.setBottom(r.bottom() + lead);
        else
            r.translate(0, lead);
        rest.height = std::max(rest.height, r.bottom());
    }
    return std::make_pair(std::move(above), std::move(rest));
}

class Layouter
{
public:
    explicit Layouter(Report &report)
        : m_top(report)
    {
    }

    std::optional<ReportDocument> run(QString *error)
    {
        m_doc.title = m_top.title;
        m_doc.paper = m_top.paper;
        m_doc.orientation = m_top.orientation;
        m_doc.size = m_top.pageSize();
        Run r(m_top);
        r.top = true;
        runReport(r);
        if (!m_error.isEmpty()) {
            if (error)
                *error = m_error;
            return std::nullopt;
        }
        return m_doc;
    }

private:
    Report &m_top;
    ReportDocument m_doc;
    QString m_error;
    Run *m_topRun = nullptr;
    QList<Run *> m_runs;  // the report and the sub-reports being laid out, outermost first
    int m_depth = 0;
    bool m_pageOpen = false;
    double m_y = 0;
    double m_contentTop = 0;
    double m_footerTop = 0;
    double m_headsHeight = 0;  // of the page header and the continued headers of this page
    int m_pageRowStart = 0;    // first detail row of the top report on this page
    int m_lastRowPlaced = -1;  // last detail row of the top report placed so far

    int pageNumber() const { return int(m_doc.pages.size()); }

    void prepare(Run &r)
    {
        const ReportData &data = r.rep.data;
        r.rows = data.isBound() ? data.rowCount() : 1;
        const auto &groups = r.rep.groups();
        const int levels = int(groups.size());
        r.groupStart = QList<QList<int>>(levels, QList<int>(r.rows, 0));
        r.groupEnd = QList<QList<int>>(levels, QList<int>(r.rows, 0));
        QList<int> cols;
        for (const ReportGroup &g : groups)
            cols << (g.column.isEmpty() ? -1 : data.columnIndex(g.column));
        auto startsAt = [&](int i, int level) {
            if (i == 0)
                return true;
            for (int k = 0; k <= level; ++k) {
                if (cols[k] >= 0 && data.value(i, cols[k]) != data.value(i - 1, cols[k]))
                    return true;
            }
            return false;
        };
        for (int level = 0; level < levels; ++level) {
            for (int i = 0; i < r.rows; ++i)
                r.groupStart[level][i] = startsAt(i, level) ? i : r.groupStart[level][i - 1];
            for (int i = r.rows - 1; i >= 0; --i)
                r.groupEnd[level][i] = (i == r.rows - 1 || startsAt(i + 1, level)) ? i : r.groupEnd[level][i + 1];
        }
    }

    void runReport(Run &r)
    {
        if (++m_depth > MaxDepth) {
            m_error = QStringLiteral("O relatório contém a si mesmo.");
            --m_depth;
            return;
        }
        prepare(r);
        if (r.rep.onReportStart)
            r.rep.onReportStart();
        m_runs.append(&r);
        const int first = r.rows > 0 ? 0 : -1;
        const int last = r.rows - 1;
        auto &groups = r.rep.groups();
        const int levels = int(groups.size());
        // A report header kept with what follows it: the first row and the
        // headers of its groups.
        double firstRow = 0;
        if (r.rep.reportHeader.keepWithNext && r.rows > 0) {
            firstRow = r.rep.detail.visible ? r.rep.detail.height : 0;
            for (const ReportGroup &g : groups)
                firstRow += g.header.visible ? g.header.height : 0;
        }
        r.row = first;
        if (r.top) {
            m_topRun = &r;
            startSheet();
            emitBand(r, r.rep.reportHeader, Role::ReportHeader, first, -1, firstRow);
            // Under the report header on the first page; a report header
            // that went on to more pages found the page header on them.
            if (pageNumber() == 1)
                placePageHeader();
        } else {
            emitBand(r, r.rep.reportHeader, Role::ReportHeader, first, -1, firstRow);
        }
        for (int row = 0; row < r.rows && m_error.isEmpty(); ++row) {
            r.row = row;
            for (int level = 0; level < levels; ++level) {
                if (r.groupStart[level][row] == row) {
                    // Kept on the page with the inner headers and the first row.
                    double next = r.rep.detail.visible ? r.rep.detail.height : 0;
                    for (int inner = level + 1; inner < levels; ++inner) {
                        if (groups[size_t(inner)].header.visible)
                            next += groups[size_t(inner)].header.height;
                    }
                    emitBand(r, groups[size_t(level)].header, Role::GroupHeader, row, level, next);
                    r.rowsBegun = true;
                }
            }
            emitBand(r, r.rep.detail, Role::Detail, row, -1);
            r.rowsBegun = true;
            if (r.top)
                m_lastRowPlaced = row;
            for (int level = levels - 1; level >= 0; --level) {
                if (r.groupEnd[level][row] == row)
                    emitBand(r, groups[size_t(level)].footer, Role::GroupFooter, row, level);
            }
        }
        r.row = last;
        emitBand(r, r.rep.reportFooter, Role::ReportFooter, last, -1);
        m_runs.removeLast();
        if (r.top) {
            closePage();
            m_topRun = nullptr;
        }
        --m_depth;
    }

    // ----- pages

    void startSheet()
    {
        m_doc.pages.append(ReportPage());
        m_pageOpen = true;
        m_y = m_top.margins.top();
        m_contentTop = m_y;
        m_headsHeight = 0;
        m_pageRowStart = m_lastRowPlaced + 1;
        // The page footer keeps the room its texts take, grown ones whole.
        double footer = m_top.pageFooter.height;
        if (m_topRun) {
            if (std::optional<Built> b = build(*m_topRun, m_top.pageFooter, Role::PageFooter, m_topRun->row, -1))
                footer = std::max(footer, b->height);
        }
        m_footerTop = m_doc.size.height() - m_top.margins.bottom() - footer;
    }

    void placePageHeader()
    {
        const int row = m_topRun ? m_topRun->row : -1;
        // The page holds nothing of its own yet unless the report header
        // stands above (the first page).
        const bool empty = m_y <= m_contentTop + Slack;
        m_headsHeight = 0;
        if (std::optional<Built> b = build(*m_topRun, m_top.pageHeader, Role::PageHeader, row, -1)) {
            Block block = toBlock(*b, m_topRun->x);
            placeAt(block, m_y);
            m_y += block.height;
            m_headsHeight = block.height;
        }
        if (empty)
            m_contentTop = m_y;
    }

    // Under the page header, the heads of every table whose rows go on to
    // this page, the outer report's first.
    void placeContinuedHeaders()
    {
        const QList<Run *> runs = m_runs;
        for (Run *run : runs) {
            if (!run->rowsBegun)
                continue;
            if (std::optional<Built> b = build(*run, run->rep.continuedHeader, Role::PageHeader, run->row, -1)) {
                Block block = toBlock(*b, run->x);
                placeAt(block, m_y);
                m_y += block.height;
                m_headsHeight += block.height;
            }
        }
        m_contentTop = m_y;
    }

    void openPage()
    {
        startSheet();
        placePageHeader();
        placeContinuedHeaders();
    }

    void newPage()
    {
        closePage();
        openPage();
    }

    void closePage()
    {
        if (!m_pageOpen)
            return;
        const int row = m_lastRowPlaced >= 0 ? m_lastRowPlaced : (m_topRun ? m_topRun->row : -1);
        if (std::optional<Built> b = build(*m_topRun, m_top.pageFooter, Role::PageFooter, row, -1)) {
            Block block = toBlock(*b, m_topRun->x);
            placeAt(block, std::max(m_footerTop, m_doc.size.height() - m_top.margins.bottom() - block.height));
        }
        m_pageOpen = false;
    }

    void breakUnlessFits(double height)
    {
        if (!m_pageOpen)
            openPage();
        if (m_y + height > m_footerTop + Slack && m_y > m_contentTop + Slack)
            newPage();
    }

    static bool hasSubReport(const ReportBand &band)
    {
        for (const ReportElement &e : band.elements()) {
            if (e.kind == ReportElement::Kind::SubReport)
                return true;
        }
        return false;
    }

    // Places a block under what the page holds. One that does not fit in
    // what is left goes to the next page when it is kept together and fits
    // there; otherwise what fits stays here and the rest goes on to the
    // next pages. `keepExtra` is what must follow on the same page.
    void place(Block &&block, double keepExtra = 0, bool atBottom = false, bool keepTogether = true)
    {
        if (!m_pageOpen)
            openPage();
        for (;;) {
            const double room = m_footerTop - m_y;
            if (block.height + keepExtra <= room + Slack)
                break;
            const bool empty = m_y <= m_contentTop + Slack;
            const double fresh = m_footerTop - m_top.margins.top() - m_headsHeight;
            if (!empty && keepTogether && block.height + keepExtra <= fresh + Slack) {
                newPage();
                continue;
            }
            if (block.height <= room + Slack)
                break;
            std::optional<std::pair<Block, Block>> parts = splitBlock(block, room);
            if (!parts) {
                if (empty)
                    break;  // nothing can be cut off it: it runs past the foot
                newPage();
                continue;
            }
            placeAt(parts->first, m_y);
            m_y += parts->first.height;
            newPage();
            block = std::move(parts->second);
        }
        if (atBottom)
            m_y = std::max(m_y, m_footerTop - block.height);
        placeAt(block, m_y);
        m_y += block.height;
    }

    void placeAt(Block &block, double y)
    {
        const int page = pageNumber();
        for (ReportItem &item : block.items) {
            item.rect.translate(m_top.margins.left(), y);
            if (item.pageNumber)
                item.text = ReportFormat::apply(page, item.format);
            m_doc.pages.last().items.append(item);
        }
    }

    // ----- bands

    void emitBand(Run &r, ReportBand &band, Role role, int row, int level, double keepExtra = 0)
    {
        if (!m_error.isEmpty())
            return;
        // A band that cannot fit in what is left of the page starts the
        // next page before its code runs, so that the page header's code
        // sees what the rows of the page before left behind.
        if (band.visible && band.height > 0 && !hasSubReport(band))
            breakUnlessFits(band.height + keepExtra);
        std::optional<Built> b = build(r, band, role, row, level);
        if (!b)
            return;
        // Cut the band at its sub-reports: what lies above each one, the
        // sub-report's own bands, and so on to the rest of the band.
        QList<const Built::Part *> subs;
        for (const Built::Part &p : b->parts) {
            if (p.element->kind == ReportElement::Kind::SubReport && p.element->subReport)
                subs << &p;
        }
        std::sort(subs.begin(), subs.end(),
                  [](const Built::Part *a, const Built::Part *c) { return a->rect.top() < c->rect.top(); });
        QList<double> starts{0};
        for (const Built::Part *s : subs)
            starts << s->rect.top() + s->rect.height();
        for (qsizetype k = 0; k <= subs.size(); ++k) {
            const double end = k < subs.size() ? subs[k]->rect.top() : b->height;
            const bool atBottom = role == Role::ReportFooter && band.printAtBottom && r.top && subs.isEmpty();
            place(toBlock(*b, starts, k, end, r.x), k < subs.size() ? 0 : keepExtra, atBottom, band.keepTogether);
            if (k < subs.size() && m_error.isEmpty()) {
                Run sub(*subs[k]->element->subReport);
                sub.x = r.x + subs[k]->rect.left();
                runReport(sub);
            }
        }
    }

    // Segment k of a built band, from starts[k] to `end`, as a block whose
    // top is starts[k]. An element belongs to the last segment that starts
    // at or above its top (elements beside a sub-report go with the part
    // above it).
    Block toBlock(const Built &b, const QList<double> &starts, qsizetype k, double end, double x)
    {
        Block block;
        const double from = starts[k];
        block.height = std::max(0.0, end - from);
        for (const Built::Part &p : b.parts) {
            if (p.element->kind == ReportElement::Kind::SubReport)
                continue;
            qsizetype seg = 0;
            for (qsizetype i = 0; i < starts.size(); ++i) {
                if (starts[i] <= p.rect.top() + Slack)
                    seg = i;
            }
            if (seg == k)
                appendItem(block, *p.element, p.rect.translated(x, -from), p.text);
        }
        return block;
    }

    Block toBlock(const Built &b, double x)
    {
        return toBlock(b, {0}, 0, b.height, x);
    }

    void appendItem(Block &block, const ReportElement &e, const QRectF &rect, const QString &text)
    {
        ReportItem item;
        item.rect = rect;
        item.font = e.font;
        item.align = e.align;
        item.wordWrap = e.wordWrap;
        item.penWidth = e.penWidth;
        item.color = e.color;
        item.fill = e.fill;
        item.format = e.format;
        switch (e.kind) {
        case ReportElement::Kind::Label:
        case ReportElement::Kind::Field:
            item.kind = ReportItem::Kind::Text;
            item.text = text;
            if (e.shrinkToFit && !e.wordWrap && !text.contains(u'\n'))
                shrinkToFit(item);
            break;
        case ReportElement::Kind::PageNumber:
            item.kind = ReportItem::Kind::Text;
            item.pageNumber = true;
            break;
        case ReportElement::Kind::PageCount:
            item.kind = ReportItem::Kind::Text;
            item.pageCount = true;
            break;
        case ReportElement::Kind::Line:
            item.kind = ReportItem::Kind::Line;
            break;
        case ReportElement::Kind::Box:
            item.kind = ReportItem::Kind::Box;
            break;
        case ReportElement::Kind::Picture:
            item.kind = ReportItem::Kind::Picture;
            item.image = e.image;
            if (e.image.isNull())
                return;
            break;
        case ReportElement::Kind::Barcode: {
            item.kind = ReportItem::Kind::Bars;
            item.text = text;
            QString why;
            item.bars = Barcode::interleaved2of5(text.trimmed(), &why);
            if (!why.isEmpty()) {
                m_error = why;
                return;
            }
            if (item.bars.isEmpty())
                return;
            break;
        }
        case ReportElement::Kind::SubReport:
            return;
        }
        block.items.append(item);
    }

    QVariant summary(const Run &r, const ReportElement &e, Role role, int row, int level)
    {
        const ReportData &data = r.rep.data;
        const int last = r.rows - 1;
        int from = 0;
        int to = -1;
        ReportElement::Scope scope = e.scope;
        if (scope == ReportElement::Scope::Page && !r.top)
            scope = ReportElement::Scope::Report;
        int groupLevel = -1;
        if (scope == ReportElement::Scope::Group) {
            const auto &groups = r.rep.groups();
            if (!e.group.isEmpty()) {
                for (size_t i = 0; i < groups.size(); ++i) {
                    if (groups[i].name == e.group)
                        groupLevel = int(i);
                }
            } else if (role == Role::GroupHeader || role == Role::GroupFooter) {
                groupLevel = level;
            } else {
                groupLevel = int(groups.size()) - 1;
            }
            if (groupLevel < 0)
                scope = ReportElement::Scope::Report;
        }
        if (row >= 0 && row < r.rows) {
            switch (scope) {
            case ReportElement::Scope::Report:
                from = 0;
                to = (role == Role::Detail || role == Role::PageHeader || role == Role::PageFooter) ? row : last;
                break;
            case ReportElement::Scope::Page:
                from = m_pageRowStart;
                to = role == Role::Detail ? row : m_lastRowPlaced;
                break;
            case ReportElement::Scope::Group:
                from = r.groupStart[groupLevel][row];
                to = (role == Role::GroupHeader || role == Role::GroupFooter) ? r.groupEnd[groupLevel][row] : row;
                break;
            }
        }
        const int col = e.column.isEmpty() ? -1 : data.columnIndex(e.column);
        if (e.summary == ReportElement::Summary::Count) {
            qint64 n = 0;
            for (int i = from; i <= to; ++i) {
                if (col < 0 || !data.value(i, col).isNull())
                    ++n;
            }
            return n;
        }
        // Amounts of a "#,##0.00" field count as they print, in whole cents,
        // so that a total is the sum of the lines printed above it. A sum
        // beyond 64 bits stops the report instead of printing a figure.
        const bool money = e.format == QLatin1String("#,##0.00");
        Money amount;  // the sum of the amounts, checked
        qint64 whole = 0;
        bool overflow = false;
        double real = 0;
        bool anyReal = false;
        for (int i = from; i <= to; ++i) {
            const QVariant v = data.value(i, col);
            if (v.isNull())
                continue;
            if (money) {
                // Every value counts as it prints: one that is no amount
                // makes the sum no amount either ("ilegível").
                amount += ReportFormat::money(v).roundedToCents();
            } else if (v.typeId() == qMetaTypeId<Money>()) {
                amount += v.value<Money>();
            } else if (isIntegral(v) || v.typeId() == QMetaType::Bool) {
                overflow = overflow || __builtin_add_overflow(whole, v.toLongLong(), &whole);
            } else {
                bool ok = false;
                const double d = v.toDouble(&ok);
                if (ok) {
                    real += d;
                    anyReal = true;
                }
            }
        }
        const Money total = amount + Money::fromUnits(whole);
        if (overflow || total.isOverflow()) {
            m_error = QStringLiteral("A soma do campo %1 passa do que o relatório pode somar.").arg(e.name);
            return QVariant();
        }
        return anyReal ? QVariant(double(total.units()) + real) : QVariant(total.units());
    }

    std::optional<Built> build(Run &r, ReportBand &band, Role role, int row, int level)
    {
        if (!band.visible || !m_error.isEmpty())
            return std::nullopt;
        const auto &els = band.elements();
        ReportContext ctx(band, r.rep.data, row, pageNumber());
        auto &states = ctx.states();
        for (size_t i = 0; i < els.size(); ++i) {
            const ReportElement &e = els[i];
            ReportContext::ElementState &st = states[qsizetype(i)];
            switch (e.kind) {
            case ReportElement::Kind::Label:
                st.value = e.text;
                st.text = e.text;
                break;
            case ReportElement::Kind::Field:
                if (e.summary != ReportElement::Summary::None)
                    st.value = summary(r, e, role, row, level);
                else if (!e.column.isEmpty())
                    st.value = r.rep.data.value(row, e.column);
                else
                    st.value = e.text;
                st.text = ReportFormat::apply(st.value, e.format);
                break;
            case ReportElement::Kind::Barcode:
                st.value = e.column.isEmpty() ? QVariant(e.text) : r.rep.data.value(row, e.column);
                st.text = st.value.toString();
                break;
            case ReportElement::Kind::PageNumber:
                st.value = pageNumber();
                st.text = ReportFormat::apply(st.value, e.format);
                break;
            default:
                break;
            }
        }
        if (band.onFormat)
            band.onFormat(ctx);
        if (!ctx.bandVisible())
            return std::nullopt;
        if (band.height <= 0 && els.empty())
            return std::nullopt;

        // Texts that grow: the rows of the band under them move down by
        // the largest growth of each bottom edge; elements that span that
        // edge (column rules) stretch with it.
        std::map<int, double> growth;  // original bottom edge -> growth
        QList<double> needed(qsizetype(els.size()), 0.0);
        for (size_t i = 0; i < els.size(); ++i) {
            const ReportElement &e = els[i];
            if (!e.canGrow || !states[qsizetype(i)].visible || !isText(e.kind))
                continue;
            const QFontMetricsF fm(ReportEngine::font(e.font));
            const double w = std::max(1.0, double(e.rect.width() - 2 * ReportEngine::TextPaddingX));
            const QRectF br = fm.boundingRect(QRectF(0, 0, w, 1e7),
                                              int((e.align & Qt::AlignHorizontal_Mask) | Qt::TextWordWrap),
                                              states[qsizetype(i)].text);
            // Each line beyond those the designed height holds (one at
            // least) adds its height to it, so a grown row keeps the
            // margins of a one-line row, and a box drawn for several lines
            // grows only when they are filled.
            const int holds = std::max(1, int((e.rect.height() - 2 * ReportEngine::TextPaddingY + fm.leading()) / fm.lineSpacing()));
            const double designed = holds * fm.lineSpacing() - fm.leading();
            const double h = std::max(std::ceil(br.height()) + 2 * ReportEngine::TextPaddingY,
                                      e.rect.height() + std::ceil(br.height() - designed));
            if (h > e.rect.height() + Slack) {
                const int bottom = e.rect.y() + e.rect.height();
                growth[bottom] = std::max(growth[bottom], h - e.rect.height());
            }
        }
        Built b;
        double total = 0;
        for (const auto &g : growth)
            total += g.second;
        b.height = band.height + total;
        for (size_t i = 0; i < els.size(); ++i) {
            const ReportElement &e = els[i];
            if (!states[qsizetype(i)].visible)
                continue;
            QRectF rect(e.rect.x(), e.rect.y(), e.rect.width(), e.rect.height());
            double shift = 0;
            double stretch = 0;
            const int top = e.rect.y();
            const int bottom = e.rect.y() + e.rect.height();
            for (const auto &g : growth) {
                if (g.first <= top)
                    shift += g.second;
                else if (top < g.first && bottom >= g.first)
                    stretch += g.second;
            }
            rect.translate(0, shift);
            rect.setHeight(rect.height() + stretch);
            b.parts.append({&e, rect, states[qsizetype(i)].text});
        }
        return b;
    }
};

void paintItem(QPainter &p, const ReportItem &item, int pages)
{
    switch (item.kind) {
    case ReportItem::Kind::Text: {
        if (item.fill.isValid())
            p.fillRect(item.rect, item.fill);
        const QString text = item.pageCount ? ReportFormat::apply(pages, item.format) : item.text;
        if (text.isEmpty())
            return;
        const QFont f = ReportEngine::font(item.font);
        p.setFont(f);
        p.setPen(item.color);
        const QRectF r = item.rect.adjusted(ReportEngine::TextPaddingX, ReportEngine::TextPaddingY,
                                            -ReportEngine::TextPaddingX, -ReportEngine::TextPaddingY);
        const bool lines = item.wordWrap || text.contains(u'\n');
        if (lines) {
            p.save();
            p.setClipRect(item.rect);
            p.drawText(r, int(item.align | Qt::TextWordWrap), text);
            p.restore();
        } else {
            // A text a little too long for its padded box may use the
            // padding; only a longer one is cut with an ellipsis.
            const QFontMetricsF fm(f);
            const double need = fm.horizontalAdvance(text);
            const QRectF box = need > r.width() ? QRectF(item.rect.left(), r.top(), item.rect.width(), r.height()) : r;
            p.drawText(box, int(item.align | Qt::TextSingleLine), fm.elidedText(text, Qt::ElideRight, box.width()));
        }
        return;
    }
    case ReportItem::Kind::Line: {
        p.setPen(QPen(item.color, item.penWidth, Qt::SolidLine, Qt::SquareCap));
        const QPointF a = item.rect.topLeft();
        p.drawLine(a, a + QPointF(item.rect.width(), item.rect.height()));
        return;
    }
    case ReportItem::Kind::Box:
        p.setPen(item.penWidth > 0 ? QPen(item.color, item.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                                   : QPen(Qt::NoPen));
        p.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
        p.drawRect(item.rect);
        p.setBrush(Qt::NoBrush);
        return;
    case ReportItem::Kind::Picture: {
        const QSizeF s = QSizeF(item.image.size()).scaled(item.rect.size(), Qt::KeepAspectRatio);
        const QRectF target(item.rect.center() - QPointF(s.width() / 2, s.height() / 2), s);
        p.drawImage(target, item.image);
        return;
    }
    case ReportItem::Kind::Bars:
        for (const QRectF &bar : item.bars) {
            p.fillRect(QRectF(item.rect.x() + bar.x() * item.rect.width(),
                              item.rect.y() + bar.y() * item.rect.height(),
                              bar.width() * item.rect.width(), bar.height() * item.rect.height()),
                       item.color);
        }
        return;
    }
}

void preparePrinter(QPrinter &printer, const ReportDocument &doc)
{
    printer.setDocName(doc.title);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(doc.paper));
    printer.setPageOrientation(doc.orientation);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

}  // namespace

QFont ReportEngine::font(const ReportFont &f)
{
    QFont font(f.family);
    font.setPixelSize(std::max(1, int(std::lround(f.points * 20))));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Latin text needs no shaping; without it "fi" and "fl" stay two letters,
    // so a search or a copy in the PDF finds the words as typed.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

std::optional<ReportDocument> ReportEngine::layout(Report &report, QString *error)
{
    return Layouter(report).run(error);
}

bool ReportEngine::paint(const ReportDocument &doc, QPagedPaintDevice *device, QString *error)
{
    const int pages = int(doc.pages.size());
    const QPageRanges ranges = device->pageRanges();
    QPainter p;
    if (!p.begin(device)) {
        if (error)
            *error = QStringLiteral("Não foi possível iniciar a impressão.");
        return false;
    }
    const double sx = device->logicalDpiX() / 1440.0;
    const double sy = device->logicalDpiY() / 1440.0;
    bool first = true;
    for (int i = 1; i <= pages; ++i) {
        if (!ranges.isEmpty() && !ranges.contains(i))
            continue;
        if (!first && !device->newPage()) {
            p.end();
            if (error)
                *error = QStringLiteral("Não foi possível passar à página %1.").arg(i);
            return false;
        }
        first = false;
        p.save();
        p.scale(sx, sy);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::TextAntialiasing);
        for (const ReportItem &item : doc.pages[i - 1].items)
            paintItem(p, item, pages);
        p.restore();
    }
    return p.end();
}

namespace {

// The PDF file a printer writes: the file chosen with "Imprimir em arquivo"
// in the print dialog. Empty for a printer, and for the preview's own pages.
QString pdfFileOf(QPrinter *printer)
{
    if (printer->outputFormat() != QPrinter::PdfFormat || printer->outputFileName().isEmpty())
        return QString();
    const QPaintEngine *engine = printer->paintEngine();
    return engine && engine->type() == QPaintEngine::Pdf ? printer->outputFileName() : QString();
}

// Paints the pages into a PDF in memory and writes it whole or not at all:
// a PDF that could not be written is a failed print, and a file it was to
// replace stays as it was.
bool writePdf(const ReportDocument &doc, const QString &path, const QPageLayout &layout, int resolution,
              const QPageRanges &ranges, const QString &title, QString *error)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(resolution);
        writer.setTitle(title);
        writer.setCreator(Dialogs::programTitle());
        writer.setPageLayout(layout);
        writer.setPageRanges(ranges);
        QString why;
        if (!ReportEngine::paint(doc, &writer, &why)) {
            if (error)
                *error = QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                             .arg(QDir::toNativeSeparators(path), why);
            return false;
        }
    }
    WholeFile::Failure failure;
    if (buffer.data().isEmpty() || !WholeFile::write(path, buffer.data(), &failure)) {
        if (error)
            *error = failure.text.isEmpty()
                ? QStringLiteral("Não foi possível gravar o arquivo %1.").arg(QDir::toNativeSeparators(path))
                : failure.text;
        return false;
    }
    return true;
}

// Paints on a printer, or into the PDF file it was told to write.
bool paintOn(const ReportDocument &doc, QPrinter *printer, QString *error)
{
    const QString file = pdfFileOf(printer);
    if (file.isEmpty())
        return ReportEngine::paint(doc, printer, error);
    return writePdf(doc, file, printer->pageLayout(), printer->resolution(), printer->pageRanges(),
                    printer->docName(), error);
}

}  // namespace

bool ReportEngine::exportPdf(const ReportDocument &doc, const QString &path, QString *error)
{
    return writePdf(doc, path, QPageLayout(QPageSize(doc.paper), doc.orientation, QMarginsF(0, 0, 0, 0)), 1200,
                    QPageRanges(), doc.title, error);
}

Report::Outcome ReportEngine::preview(QWidget *owner, const ReportDocument &doc, QString *error)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, doc);
    QString failure;
    const bool printed = Dialogs::preview(owner, &printer, doc.title, [&doc, &failure](QPrinter *target) {
        QString why;
        if (!paintOn(doc, target, &why))
            failure = why;
    });
    if (!failure.isEmpty()) {
        if (error)
            *error = failure;
        return Report::Outcome::Failed;
    }
    // Closed without printing: as a print dialog cancelled.
    return printed ? Report::Outcome::Done : Report::Outcome::Cancelled;
}

Report::Outcome ReportEngine::print(QWidget *owner, const ReportDocument &doc, QString *error)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, doc);
    if (!Dialogs::printDialog(owner, &printer))
        return Report::Outcome::Cancelled;
    QString why;
    if (!paintOn(doc, &printer, &why)) {
        if (error)
            *error = why;
        return Report::Outcome::Failed;
    }
    return Report::Outcome::Done;
}
