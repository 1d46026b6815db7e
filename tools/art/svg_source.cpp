/*
 * Turns SVG files into named bitmaps. Each file is parsed into an XML tree, its references are
 * checked, and its top-level elements decide whether it is one picture or a sheet of symbols. The
 * tree is edited in memory: symbols used without a width get a size, and a sheet gains a use
 * element for each symbol. Only then is it written out as text for librsvg, so a later edit would
 * not show. Errors are thrown without the file's name, which the outermost loop adds.
 */
#include "art/svg_source.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

namespace art {
namespace {

// The canvas is 720 x 1280; twice that is sharp on a 1440 x 2560 screen.
constexpr int kMaxSide = 4000;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;
using Document = Owned<xmlDoc, xmlFreeDoc>;
using Renderer = Owned<RsvgHandle, g_object_unref>;
using Elements = std::map<std::string, xmlNode*>;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Takes over the error, which must not be null. The message is copied into the exception before
// unwinding frees the original.
[[noreturn]] void FailWith(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    Fail("{}", error->message);
}

// The view points into the tree, so it lasts only as long as the node.
std::string_view Tag(const xmlNode* node) {
    return reinterpret_cast<const char*>(node->name);
}

// An absent attribute and an empty one both give an empty string, so callers cannot tell them
// apart.
std::string ValueOf(const xmlAttr* attribute) {
    const bool hasText = attribute && attribute->children && attribute->children->content;
    return hasText ? reinterpret_cast<const char*>(attribute->children->content) : "";
}

std::string Attribute(const xmlNode* node, const char* name) {
    return ValueOf(xmlHasProp(node, BAD_CAST name));
}

void SetAttribute(xmlNode* node, const char* name, const auto& value) {
    xmlSetProp(node, BAD_CAST name, BAD_CAST fmt::to_string(value).c_str());
}

// Commas count as spaces, so "0,0 720 1280" gives four numbers. Reading stops at the first text
// that is not a number, and an absent attribute gives an empty list.
std::vector<float> Numbers(const xmlNode* node, const char* attribute) {
    std::string text = Attribute(node, attribute);
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    return {std::istream_iterator<float>(stream), {}};
}

// Visits a node before its children. The next sibling is looked up after the visit, so `visit` may
// change attributes but must not unlink the node.
void ForEachElement(xmlNode* node, const auto& visit) {
    visit(node);
    for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child)) {
        ForEachElement(child, visit);
    }
}

Document Parse(const std::filesystem::path& file) {
    Document document(xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (document) return document;
    // libxml is told to print nothing, so the reason has to be fetched here. Its message ends in a
    // line break, which is cut off to keep the error on one line.
    const xmlError* error = xmlGetLastError();
    if (!error) Fail("cannot be read");
    Fail("line {}: {}", error->line, std::string_view(error->message, std::strcspn(error->message, "\n")));
}

// A width and height together win over the viewBox. With only viewBox="10 20 300 400" the size is
// 300 x 400, as the first two numbers are the origin.
std::array<float, 2> SizeOf(const xmlNode* node) {
    const auto width = Numbers(node, "width"), height = Numbers(node, "height"), box = Numbers(node, "viewBox");
    if (!width.empty() && !height.empty()) return {width[0], height[0]};
    if (box.size() != 4) Fail("line {}: <{}> needs a viewBox, or a width and a height", node->line, Tag(node));
    return {box[2], box[3]};
}

// The renderer passes over a broken reference in silence, and stretches a symbol used without a size over everything.
void ResolveReferences(xmlNode* root) {
    // All ids are gathered before any reference is checked, because an element may refer to one
    // that comes later in the file.
    Elements byId;
    ForEachElement(root, [&](xmlNode* node) {
        const std::string id = Attribute(node, "id");
        if (!id.empty() && !byId.emplace(id, node).second) Fail("line {}: the id \"{}\" is used twice", node->line, id);
    });
    ForEachElement(root, [&](xmlNode* node) {
        for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
            const std::string value = ValueOf(attribute);
            // The name is compared without its namespace prefix, so xlink:href counts as well.
            // Links to anything but an id in this file are left alone.
            const bool isLink = xmlStrEqual(attribute->name, BAD_CAST "href") && value.starts_with('#');
            if (!isLink && !value.starts_with("url(#")) continue;
            // For "url(#a)" the id starts at 5 and the bracket is at 6, which leaves "a". For "#a"
            // there is no bracket, and the huge count that results makes substr run to the end.
            const std::size_t start = value.find('#') + 1;
            const std::string id = value.substr(start, value.find(')') - start);
            const auto target = byId.find(id);
            if (target == byId.end()) Fail("line {}: nothing has the id \"{}\"", node->line, id);
            // Width alone is tested, but both measures are written. New attributes join the end of
            // the list being walked, where they are passed over since they hold no reference.
            if (Tag(node) == "use" && Tag(target->second) == "symbol" && Attribute(node, "width").empty()) {
                const auto [width, height] = SizeOf(target->second);
                SetAttribute(node, "width", width);
                SetAttribute(node, "height", height);
            }
        }
    });
}

// Empty unless the file is a sheet.
std::vector<xmlNode*> SheetSymbols(xmlNode* root) {
    // One drawn element directly under the root makes the file a plain picture, whatever symbols
    // it also has. Deeper elements are not looked at, so a symbol inside defs is not a picture of
    // its own.
    static const std::set<std::string_view> drawn{"circle",  "ellipse",  "g",    "image", "line", "path",
                                                  "polygon", "polyline", "rect", "svg",   "text", "use"};
    std::vector<xmlNode*> symbols;
    for (xmlNode* child = xmlFirstElementChild(root); child; child = xmlNextElementSibling(child)) {
        if (drawn.contains(Tag(child))) return {};
        if (Tag(child) == "symbol") symbols.push_back(child);
    }
    return symbols;
}

// A drawing with all its measures, still blank.
Drawing Measure(std::string name, const xmlNode* node, const xmlNode* root, float detail) {
    // A symbol without an id arrives here with an empty name and is refused. Refusing dots also
    // keeps the "use." ids that ReadSheet makes apart from the names of its symbols.
    if (name.empty() || name.find_first_of("./\\\"") != name.npos) Fail("\"{}\" cannot be a picture's name", name);
    const auto [width, height] = SizeOf(node);

    // The node's own data-scale wins over the root's, which wins over the default of 2. With a
    // detail of 1, a scale of 2 becomes 1, a scale of 4 becomes 2, and a scale of 1 stays. With a
    // detail of 2 every scale stays as it is.
    float scale = kFullDetail;
    for (const xmlNode* source : {root, node}) {
        if (const auto given = Numbers(source, "data-scale"); !given.empty()) scale = given[0];
    }
    // A picture above the full detail is shown enlarged, and keeps its lead.
    scale = std::min(scale, detail * std::max(scale / kFullDetail, 1.f));
    // Rounding up keeps a partly covered last pixel: 10.3 wide at a scale of 2 is 20.6, so 21
    // columns. The limits are checked before the bitmap is made.
    const int columns = int(std::ceil(width * scale)), rows = int(std::ceil(height * scale));
    if (std::min(columns, rows) < 1 || std::max(columns, rows) > kMaxSide) {
        Fail("{} would be {} x {} pixels; a side must be 1 to {}", name, columns, rows, kMaxSide);
    }

    // No data-border means no border, but one that is present must hold exactly four numbers.
    std::array<float, 4> border{};
    if (!Attribute(node, "data-border").empty()) {
        const auto given = Numbers(node, "data-border");
        if (given.size() != border.size()) Fail("{}: data-border needs four numbers: left top right bottom", name);
        std::ranges::copy(given, border.begin());
    }
    // Left and right share the width, top and bottom the height. A width of 40 allows 20 + 20 but
    // not 21 + 20.
    if (border[0] + border[2] > width || border[1] + border[3] > height) Fail("{}: its borders overlap", name);
    return {std::move(name), width, height, border, Bitmap(columns, rows)};
}

// Librsvg gets the tree as text, so all edits must be done by now. It has read the text when the
// call returns, and freeing the text before the check covers the failure too.
Renderer MakeRenderer(xmlDoc* document) {
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemory(document, &text, &size);
    GError* error = nullptr;
    Renderer renderer(rsvg_handle_new_from_data(text, size, &error));
    xmlFree(text);
    if (!renderer) FailWith(error);
    return renderer;
}

// Cairo stores colours multiplied by alpha, and this divides it out again. Half of alpha is added
// to round to nearest: a channel of 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap keeps
// a channel above its alpha from wrapping around in 8 bits, and alpha 0 would divide by zero.
Pixel Unpremultiply(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return std::uint8_t(std::min(((argb >> shift & 255) * 255 + alpha / 2) / alpha, 255u));
    };
    return {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
}

// Draws the element `layer`, or the whole document when that is null.
void Rasterise(RsvgHandle* renderer, const char* layer, Drawing& drawing) {
    Bitmap& bitmap = drawing.bitmap;
    // Zeroes are transparent pixels. The surface draws straight into this buffer, so the buffer is
    // declared first and outlives it.
    std::vector<std::uint32_t> argb(bitmap.pixels.size());
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * int(sizeof(std::uint32_t))));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    // Uses the rounded pixel counts and not the scale, so the drawing fills the bitmap to its
    // edges: 21 / 10.3 in place of 2.
    cairo_scale(pen.get(), bitmap.width / drawing.width, bitmap.height / drawing.height);

    const RsvgRectangle viewport{0, 0, drawing.width, drawing.height};
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(renderer, pen.get(), layer, &viewport, &error)) FailWith(error);
    // Cairo may hold back drawing until the flush, so the buffer must not be read before it.
    cairo_surface_flush(surface.get());
    std::ranges::transform(argb, bitmap.pixels.begin(), Unpremultiply);
    bitmap.BleedEdges();
}

std::vector<Drawing> ReadSheet(xmlDoc* document, std::span<xmlNode* const> symbols, float detail) {
    xmlNode* root = xmlDocGetRootElement(document);
    // A size or viewBox of the whole sheet would rescale each symbol when it is rendered into a
    // viewport of its own. Measure still gets the root, but reads only data-scale from it.
    for (const char* attribute : {"width", "height", "viewBox"}) xmlUnsetProp(root, BAD_CAST attribute);

    // A symbol is drawn only through a <use>, so each gets one.
    std::vector<Drawing> drawings;
    for (const xmlNode* symbol : symbols) {
        // This reference is good for one round only, since the next emplace_back may move the
        // drawings.
        const Drawing& drawing = drawings.emplace_back(Measure(Attribute(symbol, "id"), symbol, root, detail));
        // The element needs the root's namespace, or the renderer would not take it for SVG.
        // `symbols` was collected earlier, so the loop does not meet the additions.
        xmlNode* use = xmlNewChild(root, root->ns, BAD_CAST "use", nullptr);
        SetAttribute(use, "id", "use." + drawing.name);
        SetAttribute(use, "href", "#" + drawing.name);
        SetAttribute(use, "width", drawing.width);
        SetAttribute(use, "height", drawing.height);
    }
    // Made once, after the last addition, and shared by all symbols, so the sheet is not parsed
    // again for each.
    const Renderer renderer = MakeRenderer(document);
    for (Drawing& drawing : drawings) Rasterise(renderer.get(), ("#use." + drawing.name).c_str(), drawing);
    return drawings;
}

// The node pointers belong to `document`, which therefore has to stay alive until the drawing is
// done. References come first, because they give symbols used inside other pictures their sizes.
std::vector<Drawing> ReadFile(const std::filesystem::path& file, float detail) {
    const Document document = Parse(file);
    xmlNode* root = xmlDocGetRootElement(document.get());
    ResolveReferences(root);
    if (const auto symbols = SheetSymbols(root); !symbols.empty()) return ReadSheet(document.get(), symbols, detail);

    Drawing drawing = Measure(file.stem(), root, root, detail);
    Rasterise(MakeRenderer(document.get()).get(), nullptr, drawing);
    return {std::move(drawing)};
}

} // namespace

std::vector<Drawing> ReadDrawings(std::span<const std::filesystem::path> files, float detail) {
    std::vector<Drawing> drawings;
    // Holds the names of all files, so a sheet's symbol also collides with a plain file of the
    // same name.
    std::set<std::string> names;
    for (const auto& file : files) {
        try {
            for (Drawing& drawing : ReadFile(file, detail)) {
                if (!names.insert(drawing.name).second) Fail("the atlas already has a picture \"{}\"", drawing.name);
                drawings.push_back(std::move(drawing));
            }
        } catch (const std::exception& error) {
            // Any failure, a duplicate name included, ends the whole run, and no drawings are
            // returned.
            Fail("{}: {}", file.string(), error.what());
        }
    }
    // Makes the result independent of the order of the files. Names are unique by now, so there
    // are no ties.
    std::ranges::sort(drawings, {}, &Drawing::name);
    return drawings;
}

} // namespace art
