#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

struct DrawCall {
    Paint paint;
    int firstIndex = 0, indexCount = 0;
    // Every pixel it paints is fully opaque, so it may be drawn without blending, which software rasterising pays
    // for in full.
    bool opaque = false;
    // Around its triangles, in window pixels.
    Rect bounds;
};

// The grey copy of just the part of `texture` that these triangles sample, from which they are drawn greyed, and where
// that part lies; null where the texture's whole grey form serves as well.
Texture* GreyPartSampled(Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices,
                         PixelRect* area = nullptr);

// A frame's triangles in window pixels, y down, already cut to their masks and gathered into few calls. What opaque
// triangles drawn later cover is left out, since software rasterising pays for every layer of every pixel.
// It keeps its memory from frame to frame, and is good until the game runs again.
class DrawList {
public:
    // How one mesh goes onto the screen.
    struct Placement {
        Affine toPixels;
        Rect clip; // in window pixels
        float alpha = 1;
        bool grey = false;
        // What the mesh belongs to, so that the next frame's list can tell what changed.
        const void* source = nullptr;
    };

    // One section of one mesh, as it was added: before what opaque triangles hide was left out.
    struct Part {
        Paint paint;
        const void* source;
        int section;                  // of the source's mesh
        std::span<const int> indices; // into `Vertices`
    };

    // The side of the square cells that the screen is cut into to find what is hidden.
    static constexpr float kCell = 32;

    DrawList();

    // On a screen of `size` window pixels.
    void Begin(Color background, Vec2 size);
    // Meshes come back to front. One joins an earlier call with its paint when it overlaps nothing drawn since.
    void Add(const Mesh& mesh, const Placement& placement);
    // Leaves out the triangles, or the parts of large ones, that opaque triangles added later hide.
    void End();

    Color Background() const { return _background; }
    // Where nothing opaque is drawn, which the background has to fill first.
    std::span<const Rect> Bare() const { return _bare; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    // Into `Vertices`.
    std::span<const int> Indices(const DrawCall& call) const {
        return std::span(_indices).subspan(call.firstIndex, call.indexCount);
    }
    std::span<const DrawCall> Calls() const { return _calls; }
    // Appends to `out` the indices of the call's triangles that reach into `area`: a rasteriser sets up every
    // triangle that it is given, also those that a scissor then cuts away.
    void AddReaching(const DrawCall& call, const Rect& area, std::vector<int>& out) const;

    // The large pieces whose covered cells the last `End` worked out anew, rather than remembering them from the
    // frame before.
    int CoverSearches() const { return _coverSearches; }
    // The large pieces whose triangles, cut down to where they show, the last `End` worked out anew rather than keeping
    // them from the frame before.
    int Cuts() const { return _cuts; }

    // Back to front.
    int PartCount() const { return int(_pieces.size()); }
    Part PartAt(int part) const {
        const Piece& piece = _pieces[std::size_t(part)];
        return {piece.paint, piece.source, piece.section,
                std::span(_addedIndices).subspan(std::size_t(piece.addedFirst), std::size_t(piece.addedCount))};
    }
    // Whether opaque triangles drawn after the part hide the cell in `column` and `row`, as nothing else can show
    // there.
    bool HidesPart(int part, int column, int row) const {
        return column >= 0 && row >= 0 && column < _columns && row < _rows && IsHidden(part, column, row);
    }

private:
    struct Box {
        float left, top, right, bottom;

        void Include(const Box& other);
        bool Overlaps(const Box& o) const {
            return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
        }
        bool Holds(const Box& o) const {
            return left <= o.left && o.right <= right && top <= o.top && o.bottom <= bottom;
        }
    };
    // One section of one mesh, chained to the next of its batch.
    struct Piece {
        Paint paint;
        Box box;
        int firstIndex, indexCount, next = -1;
        const void* source;
        int section;
        int addedFirst = 0, addedCount = 0; // into `_addedIndices`
    };
    struct Batch {
        Paint paint;
        Box box;
        int firstPiece, lastPiece;
    };

    void AddSection(Paint paint, std::span<const int> indices, int firstVertex, const Rect& clip, const void* source,
                    int section);
    void AddClipped(std::span<const int> indices, int firstVertex, const Rect& clip);
    // Paints the section grey; gives the indices to draw it by.
    std::span<const int> PaintGrey(Paint& paint, std::span<const int> indices, int firstVertex);
    Batch* FindBatch(Paint paint, const Box& box);
    Box BoxOf(std::span<const int> triangle) const;
    bool IsOpaque(Paint paint, std::span<const int> triangle) const;

    // Cells of the screen, all inclusive.
    struct Span {
        int firstColumn, lastColumn, firstRow, lastRow;
        int Count() const { return (lastColumn - firstColumn + 1) * (lastRow - firstRow + 1); }
        bool operator==(const Span&) const = default;
    };

    // In draw_list_cover.cpp.
    void HideCovered();
    void MarkCover(int piece);
    void MarkCover(std::span<const Vertex> outline, const Vertex* mapped, const Texture* texture);
    Rect Cell(int column, int row) const;
    Span CellsUnder(std::span<const int> triangle) const;
    Span CellsUnder(const Box& box) const;
    bool MayCover(const Piece& piece) const;
    bool IsHidden(int piece, int column, int row) const;
    int HiddenCells(int piece, const Span& cells) const;
    void Cut(int piece, std::span<const int> triangles);

    Color _background;
    Vec2 _size{0};
    std::vector<Vertex> _vertices;
    std::vector<int> _pieceIndices, _indices, _keptIndices, _addedIndices;
    std::vector<int> _greyIndices; // of the section being painted grey
    // For each cell of the screen, the last piece that covers it with opaque triangles, or -1.
    std::vector<int> _cover, _covered;
    // For each row of cells, the last piece that covers one of them.
    std::vector<int> _rowCover;
    // What each large piece of a frame was, by its source, and what came of it: the cells that it held whole, and the
    // triangles that it kept once cut to where it shows. A piece alike in this frame and the last, on a texture whose
    // opacity is the same, holds the same cells; and while the cells hidden over it are the same too, it keeps the same
    // triangles. Seeing that takes far less than working either out again, as a still screen's pictures would each
    // frame.
    struct PieceMemo {
        const void* source;
        int section;
        const Texture* texture;
        std::uint64_t version;
        int firstVertex, vertexCount;
        int firstCell = 0, cellCount = -1; // -1 when it covers nothing, and was not searched
        Span cells;                        // under it, of which a bit each in `hidden` says whether it is hidden
        int firstHidden = 0, hiddenCount = 0;
        // Each index it kept: of its own `n`th index when n >= 0, else of its `-1 - n`th vertex in `made`.
        int firstKept = 0, keptCount = 0, firstMade = 0;
        auto Key() const { return std::pair(source, section); }
    };
    struct PieceMemos {
        std::vector<PieceMemo> memos;
        std::vector<Vertex> vertices; // each piece's, in the order of its indices
        std::vector<int> cells, kept;
        std::vector<std::uint64_t> hidden;
        std::vector<Vertex> made; // where triangles were cut
        // Of `memos` by their keys, made when first needed: the pieces mostly come in the order of the frame before.
        std::vector<int> byKey;
        Vec2 size{0};

        void Clear();
    };
    PieceMemos _memos, _lastMemos;
    // For each piece of this frame, its memo in `_memos`, or -1; and the last frame's memo of a piece alike, or -1.
    std::vector<std::pair<int, int>> _recalled;
    int _coverSearches = 0, _cuts = 0;
    void Recall(int piece);
    int LastAlike(const PieceMemo& memo);
    std::size_t _nextLast = 0; // the last frame's memo that this frame's next piece likely has
    bool KeepAsBefore(int piece, std::span<const int> indices);
    void RememberKept(int piece, std::span<const int> indices, int firstKept, int firstMade);
    int _columns = 0, _rows = 0;
    std::vector<Rect> _bare;
    std::vector<Piece> _pieces;
    std::vector<Batch> _batches;
    std::vector<DrawCall> _calls;
    // A batch's triangles that are blended, and where each lies.
    std::vector<int> _blended;
    std::vector<Box> _blendedBoxes;
    // Around each triangle of the calls, made at the first `AddReaching` of a frame: a frame drawn again in many
    // areas asks of each triangle once for each area.
    mutable std::vector<Box> _callBoxes;
};

// The pixels that drawing `list` paints, the background's fill included, inside `areas` if any are given: every layer
// of every pixel counts, since a software rasteriser pays for each.
double PaintedPixels(const DrawList& list, std::span<const Rect> areas = {});

} // namespace engine
