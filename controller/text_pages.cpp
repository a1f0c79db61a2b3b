#include "controller/text_pages.h"

#include "controller/layout.h"
#include "model/picture.h"
#include "model/transit_state.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace controller
{

namespace
{

// The information page: the title above a rule, two columns, and the two framed stars with
// their captions beneath the right-hand one.
constexpr int kTitleTop = 15; // the title across the page
constexpr int kTitleHeight = 40;
constexpr int kRuleMargin = 30;
constexpr int kRuleTop = 64;
constexpr int kColumnTop = 72;
constexpr int kColumnWidth = 440;
constexpr int kColumnMargin = 36;
constexpr int kBottomMargin = 12;
constexpr int kSquare = 125;
constexpr int kGap = 20; // between the squares; a caption may reach half of it to either side
constexpr int kCaptionHeight = 18;
constexpr int kCaptionLine = 15;
constexpr int kCaptionDrop = 3;    // from the square's foot to its caption
constexpr int kSquareSpacing = 10; // from the column's text to the squares
// The tip and the sources: their text's margins.
constexpr int kTipMarginX = 12;
constexpr int kTipMarginY = 8;
constexpr int kSourcesMarginX = 2;
constexpr int kSourcesMarginY = 2;

// The illustration: a square cut around the disc (its centre and radius by the star-picture
// rule) with a white margin, the path at 30 degrees passing 0.35 radii from the centre, and the
// window's default planet (radius 20 on a disc of 200).
constexpr double kCropHalf = 212;
constexpr double kPathDegrees = 30;
constexpr double kPathOffset = 0.35;
constexpr double kPlanetRadius = 20;
constexpr Colour kPathColour{140, 140, 140, 255};
constexpr Colour kPlanetColour{46, 46, 46, 255};
constexpr Colour kFrameColour{110, 110, 110, 255};
constexpr Colour kNone{0, 0, 0, 0};

// The place of the page in the layout: the text page on the panel that shows it.
const LayoutWidget& pageWidget(TextPage page)
{
    const Control panel = page == TextPage::Information ? Control::Information
                          : page == TextPage::Tip       ? Control::Tip
                                                        : Control::Sources;
    const int index = layoutIndex(panel);
    for (const LayoutWidget& w : layout::kWidgets)
        if (w.parent == index && w.kind == LayoutKind::TextPage)
            return w;
    std::abort(); // the layout lacks the page
}

TextBlock block(TextBlockKind kind, Box box, int pixelSize, bool bold = false,
                Align align = Align::Start)
{
    return {kind, box, pixelSize, bold, align, align};
}

double d(int v) { return static_cast<double>(v); }

const char* kindName(TextBlockKind kind)
{
    switch (kind) {
    case TextBlockKind::Title:
        return "title";
    case TextBlockKind::Column:
        return "column";
    case TextBlockKind::Caption:
        return "caption";
    case TextBlockKind::Tip:
        return "tip";
    case TextBlockKind::Sources:
        break;
    }
    return "sources";
}

std::string json(const TextPageLayout& page)
{
    std::string out = "{\"width\": " + std::to_string(page.width) +
                      ", \"height\": " + std::to_string(page.height) + ", \"blocks\": [";
    for (std::size_t i = 0; i < page.blocks.size(); ++i) {
        const TextBlock& b = page.blocks[i];
        out += (i > 0 ? ", " : "");
        out += "{\"kind\": \"" + std::string(kindName(b.kind)) + "\", \"box\": " + toJson(b.box) +
               ", \"size\": " + std::to_string(b.pixelSize) +
               ", \"bold\": " + (b.bold ? "true" : "false") +
               ", \"across\": " + std::to_string(static_cast<int>(b.across)) +
               ", \"down\": " + std::to_string(static_cast<int>(b.down)) + "}";
    }
    out += "], \"rules\": [";
    for (std::size_t i = 0; i < page.rules.size(); ++i)
        out += (i > 0 ? ", " : "") + ("{\"box\": " + toJson(page.rules[i])) +
               ", \"colour\": " + toJson(kRuleColour) + "}";
    out += "], \"illustrations\": [";
    for (std::size_t i = 0; i < page.illustrations.size(); ++i)
        out += (i > 0 ? ", " : "") + ("{\"box\": " + toJson(page.illustrations[i].box)) +
               ", \"picture\": " + toJson(starIllustration(page.illustrations[i])) + "}";
    return out + "]}";
}

} // namespace

TextPageLayout textPageLayout(TextPage page)
{
    const LayoutWidget& w = pageWidget(page);
    TextPageLayout out;
    out.width = w.width;
    out.height = w.height;
    switch (page) {
    case TextPage::Information: {
        const int rightX = w.width - kColumnMargin - kColumnWidth;
        const int bottom = w.height - kBottomMargin;
        const int squareTop = bottom - kCaptionHeight - kSquare;
        const int firstSquare = rightX + (kColumnWidth - 2 * kSquare - kGap) / 2;
        out.blocks = {
            block(TextBlockKind::Title, {0, d(kTitleTop), d(w.width), d(kTitleHeight)}, 30, true,
                  Align::Centre),
            block(TextBlockKind::Column,
                  {d(kColumnMargin), d(kColumnTop), d(kColumnWidth), d(bottom - kColumnTop)}, 13),
            block(TextBlockKind::Column,
                  {d(rightX), d(kColumnTop), d(kColumnWidth),
                   d(squareTop - kSquareSpacing - kColumnTop)},
                  13),
        };
        out.rules = {{d(kRuleMargin), d(kRuleTop), d(w.width - 2 * kRuleMargin), 1}};
        const Control stars[] = {Control::PlainStar, Control::LimbStar};
        const double along[] = {-0.45, 0.35};
        for (int i = 0; i < 2; ++i) {
            const int left = firstSquare + i * (kSquare + kGap);
            out.illustrations.push_back(
                {stars[i], along[i], {d(left - 1), d(squareTop - 1), kSquare + 2, kSquare + 2}});
            out.blocks.push_back(block(TextBlockKind::Caption,
                                       {d(left - kGap / 2), d(squareTop + kSquare + kCaptionDrop),
                                        kSquare + kGap, kCaptionLine},
                                       11, false, Align::Centre));
        }
        break;
    }
    case TextPage::Tip:
        out.blocks = {block(TextBlockKind::Tip,
                            {d(kTipMarginX), d(kTipMarginY), d(w.width - 2 * kTipMarginX),
                             d(w.height - 2 * kTipMarginY)},
                            14)};
        break;
    case TextPage::Sources:
        // The panel shows the page's top rows; the text starts at the page's left edge.
        out.blocks = {block(TextBlockKind::Sources,
                            {0, d(kSourcesMarginY), d(w.width - 2 * kSourcesMarginX),
                             d(w.height - 2 * kSourcesMarginY)},
                            10)};
        break;
    }
    return out;
}

PictureDescription starIllustration(const StarIllustration& illustration)
{
    PictureDescription p;
    p.width = static_cast<int>(illustration.box.width);
    p.height = static_cast<int>(illustration.box.height);
    p.face = layout::kFaceFamily;
    const Box square{1, 1, illustration.box.width - 2, illustration.box.height - 2};
    // The whole star picture, scaled so that the square shows the cut around the disc.
    const LayoutWidget& star = layoutOf(illustration.star);
    const model::DiscCentre centre = model::starDiscCentre(illustration.star == Control::PlainStar
                                                               ? model::StarKind::Plain
                                                               : model::StarKind::LimbDarkened,
                                                           false);
    const double scale = square.width / (2 * kCropHalf + 1);
    const double left = square.x - (centre.x - kCropHalf) * scale;
    const double top = square.y - (centre.y - kCropHalf) * scale;
    p.pixels(illustration.star, {left, top, star.width * scale, star.height * scale});
    p.shapes.back().clip = square;

    const double r = model::kStarRadiusPx * scale;
    const double angle = kPathDegrees * std::numbers::pi / 180;
    const Point direction{std::cos(angle), -std::sin(angle)};
    const Point normal{std::sin(angle), std::cos(angle)};
    const Point closest{left + centre.x * scale + normal.x * kPathOffset * r,
                        top + centre.y * scale + normal.y * kPathOffset * r};
    p.line({{closest.x - direction.x * 2 * r, closest.y - direction.y * 2 * r},
            {closest.x + direction.x * 2 * r, closest.y + direction.y * 2 * r}},
           kPathColour);
    p.shapes.back().clip = square;
    const double planet = kPlanetRadius * scale;
    const Point at{closest.x + direction.x * illustration.planetAlong * r,
                   closest.y + direction.y * illustration.planetAlong * r};
    p.ellipse({at.x - planet, at.y - planet, 2 * planet, 2 * planet}, kPlanetColour, kNone);
    p.shapes.back().clip = square;
    p.frame({0.5, 0.5, p.width - 1.0, p.height - 1.0}, kFrameColour);
    return p;
}

std::string textPagesJson()
{
    return "{\"information\": " + json(textPageLayout(TextPage::Information)) +
           ", \"tip\": " + json(textPageLayout(TextPage::Tip)) +
           ", \"sources\": " + json(textPageLayout(TextPage::Sources)) + "}";
}

} // namespace controller
