#include "u_btree_node.h"

#include "u_errors.h"

int32_t tbtreenode::arg(int32_t i) const
{
    if (i < 0 || i >= argcount || !args[static_cast<std::size_t>(i)])
        throw erangeerror("函数参数个数不足");
    return args[static_cast<std::size_t>(i)]->evaluate();
}
