#pragma once
// How the indicator tools tell the program that the user's own indicators changed: the
// main window implements it and broadcasts the change to itself and every page, once per
// change, so the lists that show user indicators refill.

class tselfzbshell {
public:
    virtual ~tselfzbshell() = default;
    virtual void selfzbchanged() = 0;
};

// For tools used where nobody listens (tests, benchmarks).
class tquietselfzbshell final : public tselfzbshell {
public:
    void selfzbchanged() override {}
};
