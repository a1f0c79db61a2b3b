// Writes the numbers and texts the page's script shares with the program, as one JSON object, from
// the program's own definitions: the event kinds, the keys, the curve panel's menu and the kinds of
// export, the layout's measures and colours, and the text pages' layout. Run at build time;
// make_page.py puts the result into the page ahead of its script.
//   veltrano-page-constants FILE

#include "controller/front_end.h"
#include "controller/layout.h"
#include "controller/picture.h"
#include "controller/text_pages.h"
#include "controller/window.h"
#include "model/json.h"
#include "model/stepper.h"
#include "page_events.h"

#include <cstdio>
#include <initializer_list>
#include <string>

namespace
{

using model::jsonQuoted;

template <class E> std::string number(E value) { return std::to_string(static_cast<int>(value)); }

std::string colour(controller::Rgb c)
{
    return "[" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           "]";
}

} // namespace

int main(int argc, char** argv)
{
    using controller::CurveMenuEntry;
    using controller::Export;
    using controller::Key;
    const auto field = [](const char* name, const std::string& value) {
        return jsonQuoted(name) + ": " + value;
    };
    const auto object = [](std::initializer_list<std::string> fields) {
        std::string out = "{";
        for (const std::string& f : fields)
            out += (out.size() > 1 ? ", " : "") + f;
        return out + "}";
    };
    std::string events;
#define VELTRANO_PAGE_EVENT_JSON(name, script, n)                                                  \
    events += (events.empty() ? "" : ", ") + field(#script, number(EventKind::name));
    VELTRANO_PAGE_EVENTS(VELTRANO_PAGE_EVENT_JSON)
#undef VELTRANO_PAGE_EVENT_JSON
    // Every control of the table under its role ("Pause", "Example3"), naming its element, which
    // the page builds from the layout and names as the layout does.
    std::string controls;
    for (const controller::ControlEntry& e : controller::kControlTable) {
        std::string role;
        for (char ch : e.role)
            if (ch != '(' && ch != ')')
                role += ch;
        controls += (controls.empty() ? "" : ", ") + field(role.c_str(), jsonQuoted(e.name));
    }
    std::string menu;
    for (std::size_t i = 0; i < controller::kCurveMenuSize; ++i)
        menu += (menu.empty() ? "" : ", ") +
                jsonQuoted(controller::curveMenuText(static_cast<CurveMenuEntry>(i)));
    const std::string json =
        object({
            field("layoutWidth", std::to_string(controller::kLayoutWidth)),
            field("layoutHeight", std::to_string(controller::kLayoutHeight)),
            field("windowColour", colour(controller::layout::kWindowColour)),
            field("windowTextColour", colour(controller::layout::kWindowTextColour)),
            field("bevelLight", colour(controller::kBevelLight)),
            field("bevelShadow", colour(controller::kBevelShadow)),
            field("buttonFace", colour(controller::kButtonFace)),
            field("layoutPixelsPerInch", std::to_string(controller::kLayoutPixelsPerInch)),
            field("curveWidth", std::to_string(model::kCurvePanelWidth)),
            field("curveHeight", std::to_string(model::kCurvePanelHeight)),
            field("longPressMillis", std::to_string(controller::kLongPressMillis)),
            field("textPages", controller::textPagesJson()),
            field("textPageColour", controller::toJson(controller::kTextPageColour)),
            field("textPageTextColour", controller::toJson(controller::kTextPageTextColour)),
            field("event", "{" + events + "}"),
            field("control", "{" + controls + "}"),
            field("key",
                  object({field("P", number(Key::P)), field("S", number(Key::S)),
                          field("Plus", number(Key::Plus)), field("Minus", number(Key::Minus)),
                          field("A", number(Key::A)), field("F11", number(Key::F11)),
                          field("Escape", number(Key::Escape))})),
            field("cursorKey", object({field("Left", number(controller::CursorKey::Left)),
                                       field("Right", number(controller::CursorKey::Right)),
                                       field("Home", number(controller::CursorKey::Home)),
                                       field("End", number(controller::CursorKey::End))})),
            field("curveMenu", "[" + menu + "]"),
            field("saveCurvePicture", number(CurveMenuEntry::SaveCurvePicture)),
            field("exports",
                  object({field("curvePicture", number(Export::CurvePicture)),
                          field("curvePictureDouble", number(Export::CurvePictureDouble)),
                          field("curveTable", number(Export::CurveTable)),
                          field("viewPicture", number(Export::ViewPicture))})),
            field("texts", object({field("notSaved", jsonQuoted(controller::texts::kNotSaved)),
                                   field("pictureNotMade",
                                         jsonQuoted(controller::texts::kPictureNotMade))})),
        }) +
        "\n";
    if (argc != 2)
        return 2;
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr)
        return 1;
    const bool written = std::fwrite(json.data(), 1, json.size(), out) == json.size();
    return std::fclose(out) == 0 && written ? 0 : 1;
}
