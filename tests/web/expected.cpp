// What the desktop program shows for the page's tests: the behaviour run natively (x87 extended
// precision) on the recording stand-in of the controls.
//   veltrano-web-expected curve [--example N]      the curve layer after one run at "sofort"
//                                                  of the start-up path or of example N:
//                                                  one line "x y r g b" per drawn pixel
//   veltrano-web-expected texts (--example N | --drag X Y X Y ...)
//                                                  b and lambda as their fields show them after
//                                                  the example or the drag (press at the first
//                                                  point, moves, release at the last)
//   veltrano-web-expected puzzle N                 the curve layer after puzzle N started:
//                                                  its target, lines as for curve
//   veltrano-web-expected texts --typed B L        b and lambda after B typed into the b field
//                                                  and L into the lambda field, each with Enter
//   veltrano-web-expected cursor X Y [--example N] the curve cursor's readout after one run and
//                                                  a press at (X, Y) of the curve panel, and
//                                                  the ghost's centre: "text\tx y"

#include "../controller/fake_controls.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

int usage()
{
    std::fputs(
        "usage: veltrano-web-expected (curve [--example N] | texts (--example N | --drag X Y "
        "X Y ...))\n",
        stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return usage();
    fake::Started s(controller::Tempo::Sofort);
    if (args[0] == "cursor" && (args.size() == 3 || (args.size() == 5 && args[3] == "--example"))) {
        if (args.size() == 5)
            s.controls.setChecked(controller::radioButton(std::atoi(args[4].c_str())), true);
        s.window.clicked(controller::Control::Start);
        s.window.curveMouseDown(std::atoi(args[1].c_str()), std::atoi(args[2].c_str()));
        const controller::Box disc =
            s.controls.overlays[controller::Control::StarView].shapes.at(0).box;
        std::printf("%s\t%g %g\n", s.controls.texts[controller::Control::CursorReadout].c_str(),
                    disc.x + disc.width / 2, disc.y + disc.height / 2);
        return 0;
    }
    const bool example = args.size() == 3 && args[1] == "--example";
    if (example)
        s.controls.setChecked(controller::radioButton(std::atoi(args[2].c_str())), true);
    if (args[0] == "curve" && (args.size() == 1 || example)) {
        s.window.clicked(controller::Control::Start);
        for (const auto& [pixel, colour] : s.controls.curve)
            std::printf("%d %d %d %d %d\n", pixel.first, pixel.second, colour.r, colour.g,
                        colour.b);
        return 0;
    }
    if (args[0] == "puzzle" && args.size() == 2) {
        s.window.StartPuzzle(std::atoi(args[1].c_str()));
        for (const auto& [pixel, colour] : s.controls.curve)
            std::printf("%d %d %d %d %d\n", pixel.first, pixel.second, colour.r, colour.g,
                        colour.b);
        return 0;
    }
    if (args[0] == "texts" && args.size() == 4 && args[1] == "--typed") {
        s.window.entered(controller::Control::ImpactParameter, args[2]);
        s.window.entered(controller::Control::SpinOrbitAngle, args[3]);
        std::printf("%s\t%s\n", s.controls.texts[controller::Control::ImpactParameter].c_str(),
                    s.controls.texts[controller::Control::SpinOrbitAngle].c_str());
        return 0;
    }
    if (args[0] != "texts")
        return usage();
    if (!example) {
        if (args.size() < 6 || args[1] != "--drag" || args.size() % 2 != 0)
            return usage();
        std::vector<int> p;
        for (std::size_t i = 2; i < args.size(); ++i)
            p.push_back(std::atoi(args[i].c_str()));
        s.window.pathMouseDown(p[0], p[1]);
        for (std::size_t i = 2; i + 1 < p.size(); i += 2)
            s.window.pathMouseMove(p[i], p[i + 1]);
        s.window.pathMouseUp(p[p.size() - 2], p[p.size() - 1]);
    }
    std::printf("%s\t%s\n", s.controls.texts[controller::Control::ImpactParameter].c_str(),
                s.controls.texts[controller::Control::SpinOrbitAngle].c_str());
    return 0;
}
