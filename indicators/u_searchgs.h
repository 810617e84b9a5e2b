#pragma once
// 公式搜索 without its window: the values of one indicator key over the working draws, one
// draw per step from the last back to the first, so that a timer can show them as they come
// and the user can stop at any time.
#include <cstdint>
#include <string>

struct tpublic;

class tsearchgs {
public:
    explicit tsearchgs(tpublic& pub) : pub_(pub) {}

    // Starts over at the last working draw; false after "指标代码有误" for a key that names
    // no indicator, or when there is no draw.
    [[nodiscard]] bool start(const std::string& key);
    // The line of the next draw back ("issue value"); false when the walk is over. The
    // cursor of workdm is back where it was after each step.
    bool step(std::string& line);
    void stop() { next_ = 0; }
    bool running() const { return next_ > 0; }

private:
    tpublic& pub_;
    std::string key_;
    int32_t next_ = 0; // the record the next step reads; 0 when stopped
};
