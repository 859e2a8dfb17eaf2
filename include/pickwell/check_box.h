/// @file
/// Settings in a dialog: a check box of its own, and a group of radio buttons of which one
/// is on.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <pickwell/control.h>

#pragma GCC visibility push(default)

namespace pickwell {

/// "[X] label": a setting turned on and off by Space or a click.
class CheckBox : public Control {
  public:
    /// A check box at `corner` with the UTF-8 `label`.
    CheckBox(Cell corner, std::string label, bool checked = false);

    /// Whether it is on.
    bool checked() const { return checked_; }
    /// Turns it on or off.
    void set_checked(bool checked);
    /// Called after the user turned it over.
    void on_change(std::function<void(bool)> handler) { on_change_ = std::move(handler); }

  private:
    void draw() const override;
    bool key(const Key& key) override;
    bool press(Cell cell) override;
    void toggle();

    std::string label_;  // code page 437
    bool checked_;
    std::function<void(bool)> on_change_;
};

/// "(*) option" on a row each: the one that is on moves with Up and Down, or to the option
/// clicked.
class RadioGroup : public Control {
  public:
    /// A group at `corner` with UTF-8 `options`, `selected` on. Throws pickwell::MenuError
    /// (no_items) for no options and std::out_of_range for a `selected` past them.
    RadioGroup(Cell corner, const std::vector<std::string>& options, std::size_t selected = 0);

    /// The option that is on.
    std::size_t selected() const { return selected_; }
    /// Turns option `k` on and the one that was on off; throws std::out_of_range past them.
    void select(std::size_t k);
    /// The number of options.
    std::size_t size() const { return options_.size(); }
    /// Called after the user turned another option on.
    void on_change(std::function<void(std::size_t)> handler) { on_change_ = std::move(handler); }

  private:
    void draw() const override;
    bool key(const Key& key) override;
    bool press(Cell cell) override;
    void choose(std::size_t k);

    std::vector<std::string> options_;  // code page 437
    std::size_t selected_;
    std::function<void(std::size_t)> on_change_;
};

}  // namespace pickwell

#pragma GCC visibility pop
