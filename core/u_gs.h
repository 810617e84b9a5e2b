#pragma once
// The simple formula language ("[q]" formulas): numbers, indicator keys, "[k]" draw
// offsets, brackets, eleven operators that all bind alike and are applied strictly left to
// right, and eleven functions. A text is read in one left-to-right pass for the draw under
// the cursor of workdm; a blank ends the reading. Its rules differ from the compiler's on
// purpose: stored schemes and plans rely on them.
//
// Texts read again and again (schemes on every draw, the miss-count routines) are compiled
// once into the steps that pass takes; replaying them gives what a fresh pass gives.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct tpublic;

// One text, compiled. Never fails to compile: the text's failures become steps, so a run
// fails, or raises its error, at the same point a fresh pass would. Cheap to copy.
class tgs_program {
public:
    explicit tgs_program(std::string_view text = {});

    // As tgs::check, with the failure text in message.
    [[nodiscard]] bool run(tpublic& s, int32_t& value, std::string& message) const;

    struct tcode;

private:
    friend struct tgs_access;
    explicit tgs_program(std::shared_ptr<const tcode> code) : code_(std::move(code)) {}

    std::shared_ptr<const tcode> code_;
};

class tgs {
public:
    // Evaluates text on the draw under the cursor of s.workdm and leaves the cursor where it
    // was. Returns the ok flag; value is the accumulator where the reading stopped, also on
    // failure (an empty text leaves it untouched), and message() then says why. Number
    // conversion, overflow, division by zero, a sixth open bracket and a 31st argument of
    // mid raise their errors.
    [[nodiscard]] bool check(tpublic& s, std::string_view text, int32_t& value);
    // As check, and a failure's text goes to the user through s.notifier.
    [[nodiscard]] bool checkandshow(tpublic& s, std::string_view text, int32_t& value);
    // As check, but reads the text afresh and keeps nothing.
    [[nodiscard]] bool scan(tpublic& s, std::string_view text, int32_t& value);

    // The compiled form of text, from the cache when it was compiled before.
    tgs_program program(std::string_view text);

    // The text of the last failure; a successful check leaves it alone.
    const std::string& message() const { return message_; }

private:
    struct ttexthash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    // A handful of texts are in use at a time; when more arrive the cache starts afresh.
    static constexpr size_t cachecapacity = 64;

    std::string message_;
    std::unordered_map<std::string, tgs_program, ttexthash, std::equal_to<>> cache_;
};

// The miss-count routines on a simple formula f. Each sets s.gsmode to mode (the program
// passes false, the working draw) and leaves the cursor where it was. gs_getzf, the
// amplitude, is declared with the indicator evaluation.
//
// Draws back to the latest earlier draw where f had its current value: 0 when the previous
// draw had it, all earlier draws when none had, 0 at the first draw.
int32_t gs_getylz(tpublic& s, bool mode, std::string_view f);
// |gs_getylz now - gs_getylz at the previous draw| (0 at the first draw).
int32_t gs_getylzzf(tpublic& s, bool mode, std::string_view f);
// gs_getylz of "getzf(f)".
int32_t gs_getzfylz(tpublic& s, bool mode, std::string_view f);
