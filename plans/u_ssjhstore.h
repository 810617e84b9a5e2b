#pragma once
// Where the plans page's plan set is kept between runs of the program: the main window's
// plan file. The page asks it at every change of kind or play way.
struct tpublic;

class tssjhstore {
public:
    virtual ~tssjhstore() = default;
    // zhgl_ssjh := the stored set of the current kind and position count.
    virtual void loadssjh(tpublic& pub) = 0;
    virtual void savessjh(tpublic& pub) = 0;
};
