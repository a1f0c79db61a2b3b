#pragma once
// The text pages as both front ends lay them out: the information page, the tip and the list of
// sources, each white, with its texts in rectangles of their own; the information page also has
// a rule beneath its title and two framed stars beneath its right-hand column, described as
// pictures (controller/picture.h). The pages' sizes are the layout's; the texts are the front
// ends' (main/page_texts.h, translated there).

#include "controller/picture.h"

#include <string>
#include <vector>

namespace controller
{

enum class TextPage { Information, Tip, Sources };

// What a block of text holds; it sets the text's size and alignment.
enum class TextBlockKind { Title, Column, Caption, Tip, Sources };

struct TextBlock {
    TextBlockKind kind;
    Box box; // in the page's pixels
    int pixelSize;
    bool bold;
    Align across; // Start: rich text from the left; Centre: centred
    Align down;   // Start: from the top; Centre: one line in the middle of the box
};

// A framed square cut from one of the star pictures the window holds, with a straight path and
// the planet on it.
struct StarIllustration {
    Control star;       // the star picture it is cut from: PlainStar or LimbStar
    double planetAlong; // where the planet stands along the path, in star radii from its middle
    Box box;            // the square with its one-pixel frame, in the page's pixels
};

struct TextPageLayout {
    int width = 0;
    int height = 0;
    std::vector<TextBlock> blocks; // in the order of the page's texts
    std::vector<Box> rules;        // filled in kRuleColour
    std::vector<StarIllustration> illustrations;
};

// The pages' ground and text, and their rules.
inline constexpr Colour kTextPageColour{255, 255, 255, 255};
inline constexpr Colour kTextPageTextColour{0, 0, 0, 255};
inline constexpr Colour kRuleColour{170, 170, 170, 255};

// The page's layout; its size is that of its place in the layout (main/Unit1.ui).
TextPageLayout textPageLayout(TextPage page);

// The illustration in its own pixels (the size of its box), its frame on the edge. The star's
// pixels are those of the control `star`, scaled and clipped to the square inside the frame.
PictureDescription starIllustration(const StarIllustration& illustration);

// The three pages' layouts as one JSON object for the web page: for "information", "tip" and
// "sources" their width, height, blocks (kind as "title", "column", "caption", "tip", "sources",
// box, size, bold, across and down as in picture descriptions), rules (box and colour) and
// illustrations (box and picture).
std::string textPagesJson();

} // namespace controller
