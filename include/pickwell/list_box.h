/// @file
/// A list of lines to choose from, and a text to read, both scrolled when longer than fit.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pickwell/control.h>

#pragma GCC visibility push(default)

namespace pickwell {

/// Items on a row each with a highlight on one, scrolled to keep the highlight in view. Up,
/// Down, Page Up, Page Down, Home and End move the highlight; a letter or digit moves it to
/// the next item that begins with it (either case), round to the top; Enter chooses the
/// highlighted item. The wheel scrolls without moving the highlight; a click highlights an
/// item and a click on the highlighted one chooses it. When there are more items than rows,
/// the right column is a scroll bar: its arrows scroll by a row, the track above and below
/// the thumb by a page.
class ListBox : public Control {
  public:
    /// A list at `corner`, `width` x `height` cells, of UTF-8 `items`, the first highlighted.
    ListBox(Cell corner, int width, int height, std::vector<std::string> items = {});

    /// The items, UTF-8.
    const std::vector<std::string>& items() const { return items_; }
    /// Replaces the items; the highlight stays on its index, or on the last item.
    void set_items(std::vector<std::string> items);
    /// The highlighted item; none in an empty list.
    std::optional<std::size_t> highlighted() const;
    /// Highlights item `k` (the last one past the end), scrolling it into view.
    void highlight(std::size_t k);
    /// The first item shown.
    std::size_t first_shown() const { return first_; }

    /// Called when the highlight moves to another item.
    void on_highlight(std::function<void(std::size_t)> handler) {
        on_highlight_ = std::move(handler);
    }
    /// Called when an item is chosen. A list without a handler leaves Enter to its dialog.
    void on_choose(std::function<void(std::size_t)> handler) { on_choose_ = std::move(handler); }

  private:
    void draw() const override;
    bool key(const Key& key) override;
    bool press(Cell cell) override;
    bool wheel(int steps) override;
    // Moves the highlight to `k` (clamped), scrolling it into view, and tells of it.
    void move_to_item(long k);
    // The item after the highlight that begins with `c`, round to the top.
    std::optional<std::size_t> next_beginning_with(std::uint8_t c) const;
    bool scrolls() const;
    void scroll_lines(long lines);
    std::size_t rows() const { return static_cast<std::size_t>(height()); }

    std::vector<std::string> items_;
    std::vector<std::string> cells_;  // the items on the screen, code page 437
    std::size_t highlight_ = 0;
    std::size_t first_ = 0;
    std::function<void(std::size_t)> on_highlight_;
    std::function<void(std::size_t)> on_choose_;
};

/// A text to read, wrapped into its width; Up, Down, Page Up, Page Down, Home, End and the
/// wheel scroll it when it is longer than its rows, with a scroll bar in the right column.
/// It takes the focus only then.
class TextView : public Control {
  public:
    /// UTF-8 `text` at `corner` in `width` x `height` cells: broken at line feeds and between
    /// words into lines of `width` - 1 cells, the last column kept for the scroll bar.
    TextView(Cell corner, int width, int height, std::string_view text);

    /// The number of lines of the wrapped text.
    std::size_t lines() const { return lines_.size(); }
    /// The first line shown.
    std::size_t first_shown() const { return first_; }
    bool takes_focus() const override;

  private:
    void draw() const override;
    bool key(const Key& key) override;
    bool wheel(int steps) override;
    bool press(Cell cell) override;
    void scroll_to(long first);
    void scroll_lines(long lines);
    std::size_t rows() const { return static_cast<std::size_t>(height()); }

    std::vector<std::string> lines_;
    std::size_t first_ = 0;
};

}  // namespace pickwell

#pragma GCC visibility pop
