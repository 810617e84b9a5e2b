// The workbook exports at 100,000 rows: 定胆杀号's 导出杀号数据 (a back-test grid of 60
// formulas, 68 columns), 方案综合's 导出数据至excel (方案组合 of ten schemes, all columns) and
// 纵向走势's export of ten indicator columns; each from its grid or draws to the packed file.
#include "bench_support.h"
#include "u_fazh.h"
#include "u_tdshexport.h"
#include "u_verpick.h"
#include "u_xlsx.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int32_t rowcount = 100000;

// A folder of its own for the written books, gone with the process's figures.
struct tbookfolder {
    std::string path;
    tbookfolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "ziz_bench_xlsx_XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~tbookfolder() { std::filesystem::remove_all(path); }
    std::string book() const { return path + "/book.xlsx"; }
};

tbookfolder& books()
{
    static tbookfolder f;
    return f;
}

std::string two(int32_t v)
{
    return v < 10 ? "0" + std::to_string(v) : std::to_string(v);
}

// A back-test grid as 不定位杀号 leaves it: 期号, the draw, 60 formula values (some right),
// the kill list and the counts.
const tfxgrid& tdshgrid()
{
    static const tfxgrid g = [] {
        tfxgrid grid;
        constexpr int32_t cols = 68;
        grid.resize(cols, rowcount + 1);
        grid.cell(0, 0) = "序号";
        grid.cell(1, 0) = "期号";
        grid.cell(2, 0) = "开奖号码";
        for (int32_t c = 3; c < 63; ++c)
            grid.cell(c, 0) = "公式" + std::to_string(c - 2);
        grid.cell(63, 0) = "杀号列表";
        for (int32_t r = 1; r <= rowcount; ++r) {
            grid.cell(0, r) = std::to_string(r);
            grid.cell(1, r) = std::to_string(2000000 + r);
            grid.cell(2, r) = two(r % 10 + 1) + " " + two((r + 3) % 10 + 1) + " " + two((r + 7) % 10 + 1) + " ";
            for (int32_t c = 3; c < 63; ++c)
                grid.cell(c, r) = two((r * c) % 10 + 1) + ((r + c) % 3 == 0 ? "    正确" : "");
            grid.cell(63, r) = "02 04 06 08 ";
            for (int32_t c = 64; c < cols; ++c)
                grid.cell(c, r) = std::to_string((r + c) % 60);
        }
        return grid;
    }();
    return g;
}

// 方案组合 of ten schemes over the rows.
const tfazhgrid& fazhgrid()
{
    static const tfazhgrid f = [] {
        tfazhgrid r;
        constexpr int32_t cols = 14;
        r.g.resize(cols, rowcount + 1);
        r.g.cell(0, 0) = "序号";
        r.g.cell(1, 0) = "期号";
        r.g.cell(2, 0) = "红码";
        for (int32_t c = 3; c < cols - 1; ++c)
            r.g.cell(c, 0) = "方案" + std::to_string(c - 2);
        r.g.cell(cols - 1, 0) = "方案组合";
        for (int32_t row = 1; row <= rowcount; ++row) {
            r.g.cell(0, row) = std::to_string(row);
            r.g.cell(1, row) = std::to_string(2000000 + row);
            r.g.cell(2, row) = two(row % 10 + 1) + " " + two((row + 5) % 10 + 1) + " ";
            for (int32_t c = 3; c < cols; ++c)
                r.g.cell(c, row) = two((row + c) % 10 + 1) + " " + two((row * c) % 10 + 1) + " ";
        }
        return r;
    }();
    return f;
}

// 纵向走势's columns: ten indicators of the working draws.
std::vector<titem_data_info> vercolumns()
{
    std::vector<titem_data_info> columns;
    for (const char* zb : {"z_hz", "z_kd", "z_num1", "z_num2", "z_num3", "z_hz%3", "z_kd%2", "z_num1+z_num2",
                           "z_num2*z_num3", "z_hz%10"}) {
        titem_data_info item;
        item.gridtype = gt_value;
        item.str_zb = zb;
        item.str_caption = zb;
        columns.push_back(item);
    }
    return columns;
}

void writebook(benchmark::State& st, const trowsource& rows)
{
    const txlsxwrite w = writexlsx(books().book(), rows, {}, books().path);
    if (!w.ok)
        st.SkipWithError(w.message.c_str());
}

void BM_xlsx_tdsh(benchmark::State& st)
{
    const tfxgrid& g = tdshgrid();
    for (auto _ : st)
        writebook(st, rowsof(g.rowcount, [&g](int32_t r) { return xlsxrow(g, r); }));
    st.counters["rows"] = rowcount;
}
BENCHMARK(BM_xlsx_tdsh)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_xlsx_fazh(benchmark::State& st)
{
    const tfazhgrid& r = fazhgrid();
    for (auto _ : st)
        writebook(st, rowsof(fazhsheetrows(r), [&r](int32_t row) { return fazhrow(r, true, row); }));
    st.counters["rows"] = rowcount;
}
BENCHMARK(BM_xlsx_fazh)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_xlsx_ver(benchmark::State& st)
{
    tpublic& s = benchstate("xlsx_ver", rowcount, 3, 23);
    const std::vector<titem_data_info> columns = vercolumns();
    for (auto _ : st) {
        tverexport sheet;
        if (!exportcells(s, columns, true, sheet)) {
            st.SkipWithError("the columns did not compute");
            return;
        }
        writebook(st, rowsof(sheet.rows(), [&sheet](int32_t r) { return sheet.row(r); }));
    }
    st.counters["rows"] = rowcount;
}
BENCHMARK(BM_xlsx_ver)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
