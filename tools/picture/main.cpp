// vyr-picture: draws templates and scenes straight from the source folder, without the game's code.
#include <CLI/CLI.hpp>

#include <map>

#include "base/csv.hpp"
#include "base/log.hpp"
#include "engine/assets/asset_library.hpp"
#include "engine/components.hpp"
#include "engine/platform/display.hpp"
#include "engine/reflect/component_type.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/portrait.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect.hpp"

namespace {

// The defaults stand for options left off the command line. The cell is a pattern: PictureEach
// copies it and changes just its portrait, clip and time, so size, pitch, yaw, focus and zoom hold
// for the whole sheet.
struct Options {
  std::vector<std::string> names;
  std::vector<std::string> folders{"assets"};
  std::string output = "picture.png";
  // One entry, not none: PictureEach loops over the clips, and without an entry it would hand
  // Sheet no pictures.
  std::vector<std::string> clips{""};
  // PictureEach takes a picture for each entry; PictureScreen reads just the first.
  std::vector<float> times{0.2f};
  Portrait cell{.size = Vec2(300), .focus = "", .pitch = 15, .background = Color::Bytes(96, 120, 112)};
  int columns = 6;
  bool screen = false;
  std::array<float, 2> at{};
};

// Serves the content without the components and handlers that only the game knows.
class Props : public AssetLibrary {
 public:
  // The loaded data is shared and const, so templates and scenes are stripped in a copy. Null and
  // the other kinds pass through as they are.
  std::shared_ptr<const AssetData> Load(AssetKind kind, std::string_view name) const override {
    auto loaded = AssetLibrary::Load(kind, name);
    if (!loaded || (kind != AssetKind::Template && kind != AssetKind::Scene)) return loaded;
    auto stripped = std::make_shared<AssetData>(*loaded);
    Strip(stripped->element);
    return stripped;
  }

 private:
  static bool IsCapital(char letter) { return letter >= 'A' && letter <= 'Z'; }

  // Takes "Type.field", a bare field or a bare type. Without a dot, find gives npos and npos + 1
  // wraps to 0, so type and field are both the whole name. "onClick" counts as a handler, but
  // "once" does not, as its third letter is small. A name needs at least one character before its
  // dot, because front() reads it.
  static bool IsForTheGame(std::string_view name) {
    const std::string_view type = name.substr(0, name.find('.')), field = name.substr(name.find('.') + 1);
    const bool isHandler = field.size() > 2 && field.starts_with("on") && IsCapital(field[2]);
    return isHandler || (IsCapital(type.front()) && !ComponentType::Named(type));
  }

  // Erases before it descends, so dropped subtrees are not walked. The name of the root element
  // itself is not tested.
  static void Strip(Element& element) {
    std::erase_if(element.attributes, [](const auto& attribute) { return IsForTheGame(attribute.name); });
    std::erase_if(element.children, [](const Element& child) { return IsForTheGame(child.name); });
    for (Element& child : element.children) Strip(child);
  }
};

// Fills the sheet row by row, from left to right. It needs at least one cell, and cells of equal
// size, since the first one gives the measures for the rest.
Picture Sheet(const std::vector<Picture>& cells, int columns) {
  const int count = static_cast<int>(cells.size()), width = cells.front().width, height = cells.front().height;
  columns = std::min(columns, count);
  // Rounds the rows up: 8 cells in 6 columns give (8 + 5) / 6 = 2 rows. The 4 places left over
  // keep the zeros from resize.
  Picture sheet{width * columns, height * ((count + columns - 1) / columns)};
  sheet.rgba.resize(static_cast<size_t>(sheet.width) * sheet.height * 4);
  for (int i = 0; i < count; ++i) {
    for (int row = 0; row < height; ++row) {
      // Counted in pixels; the factor 4 comes later. With cells of 300 by 300 in 6 columns, cell 7
      // starts at 300 * 1800 + 300 = 540300.
      const int start = (i / columns * height + row) * sheet.width + i % columns * width;
      std::copy_n(cells[i].rgba.begin() + static_cast<ptrdiff_t>(row) * width * 4, width * 4,
                  sheet.rgba.begin() + static_cast<ptrdiff_t>(start) * 4);
    }
  }
  return sheet;
}

// Time changes fastest, then clip, then name. With 3 times, 1 clip and 3 columns, each name gets a
// row of its own.
Picture PictureEach(const Options& options, Display& display) {
  std::vector<Picture> cells;
  Portrait cell = options.cell;
  for (const std::string& name : options.names) {
    cell.portrait = {name};
    for (const std::string& clip : options.clips) {
      cell.clip = clip;
      for (const float time : options.times) {
        cell.time = time;
        cells.push_back(cell.Take(display));
      }
    }
  }
  return Sheet(cells, options.columns);
}

// The view of a battle, from far away through a long lens.
void AddBattleCamera(Vec3 target, float zoom) {
  const Ref<Node> node = Node::Create("Camera");
  // Zoom narrows the lens and leaves the camera in place: 2 gives 2.5, 0.5 gives 10.
  node->Add<Camera>()->fieldOfView = 5 / zoom;
  node->SetPosition(target + Vec3(0, 75, -98));
  node->LookAt(target);
}

// Labels show their terms in the first language, as a new player's game does.
void ShowTerms() {
  const auto source = Assets::Load(AssetKind::Text, AssetLibrary::termsName);
  if (!source) return;
  auto texts = std::make_shared<std::map<std::string, std::string, std::less<>>>();
  for (CsvRow& row : ParseCsv(AssetLibrary::termsName, source->bytes).rows) {
    // Rows with fewer than two cells are skipped, and emplace keeps the first of duplicate terms.
    if (row.cells.size() > 1) texts->emplace(std::move(row.cells[0]), std::move(row.cells[1]));
  }
  // The lambda shares ownership of the map, which thus outlives this function. An unknown term is
  // shown as it is.
  Label::SetTranslator([texts](std::string_view term) {
    const auto found = texts->find(term);
    return found == texts->end() ? std::string(term) : found->second;
  });
}

// In the game a window lies on the canvas of a screen; here it gets one of its own.
void ShowTemplate(const std::string& name) {
  const Ref<Node> node = Instantiate(Template{name});
  if (node->Get<Rect>() && !node->GetAbove<Canvas>()) {
    const Ref<Node> canvas = Node::Create("Canvas");
    canvas->Add<Canvas>();
    node->SetParentLocal(canvas);
  }
  node->Show();
}

Picture PictureScreen(const Options& options, Display& display) {
  for (const std::string& name : options.names) {
    if (Assets::Has(AssetKind::Scene, name)) {
      World::LoadScene({name});
      World::Current().Step();
    } else {
      ShowTemplate(name);
    }
  }
  // Asked after the names are handled, because a scene or template may bring its own camera. The
  // target and zoom options have no effect on the view if it does.
  if (Camera::ByDepth().empty()) AddBattleCamera({options.at[0], 0, options.at[1]}, options.cell.zoom);
  while (Time::Now() < options.times.front()) World::Current().Step();
  Picture picture = display.Screenshot();
  fmt::print("{} draw calls\n", display.DrawCalls());
  return picture;
}

// The order matters: IsForTheGame asks for component types, so they are registered before content
// is loaded, and the content is mounted before ShowTerms and Has look into it. The world is
// declared first and so outlives the display.
void Run(const Options& options) {
  World world;
  RegisterEngineComponents();
  const auto content = std::make_shared<Props>();
  for (const std::string& folder : options.folders) content->AddFolder(folder);
  Assets::Mount(content);
  ShowTerms();
  Display display({.offscreen = true});
  // The first name decides: a scene further back does not switch to PictureScreen without the
  // flag.
  const bool whole = options.screen || Assets::Has(AssetKind::Scene, options.names.front());
  (whole ? PictureScreen : PictureEach)(options, display).SavePng(options.output);
}

}  // namespace

int main(int argc, char** argv) try {
  Options options;
  CLI::App app("Draws templates side by side, or a scene, from the content's source files.", "vyr-picture");
  app.add_option("names", options.names, "Templates, or a scene and templates to put into it")->required();
  app.add_option("-o,--output", options.output, "The PNG file to write");
  app.add_option("--assets", options.folders, "The content folders")->delimiter(',')->check(CLI::ExistingDirectory);
  app.add_option("--clips", options.clips, "A picture for each of these clips")->delimiter(',');
  app.add_option("--times", options.times, "A picture after each of these seconds")
      ->delimiter(',')
      ->check(CLI::Range(0.f, 600.f));
  app.add_option("--yaw", options.cell.yaw, "How models are turned; at 180 they face the viewer");
  app.add_option("--pitch", options.cell.pitch, "How far the view looks down; a battle's is 37");
  app.add_option("--focus", options.cell.focus, "The head that fills each picture");
  // AddBattleCamera divides by it, so zero must not get through.
  app.add_option("--zoom", options.cell.zoom, "Below 1 shows more")->check(CLI::PositiveNumber);
  app.add_option_function<int>(
         "--size", [&](int size) { options.cell.size = Vec2(size); }, "Of each picture, in pixels")
      ->check(CLI::Range(16, 2048));
  // At least 1, as Sheet divides by it.
  app.add_option("--columns", options.columns, "Pictures in a row")->check(CLI::Range(1, 32));
  app.add_flag("--screen", options.screen, "Shows the templates together, as the game's screen would");
  app.add_option("--at", options.at, "The x and z that a battle's view looks at, when there is no camera");
  CLI11_PARSE(app, argc, argv);
  Run(options);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  Log::Error("{}", error.what());
  return EXIT_FAILURE;
}
