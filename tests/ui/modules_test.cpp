// The charts and the TCP sockets are modules the program loads the first
// time they are wanted: a start loads neither, and each works once loaded.
#include "net/rmote.h"
#include "ui/charts_window.h"
#include "window_fixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace tarkhal {
namespace {

// Whether this process has mapped a library of that file name.
bool mapped(const char* file) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(file);
}

TEST(Modules, LoadedWhenFirstWanted) {
    if (mapped("libtarkhal_tcp.so") || mapped("libtarkhal_charts.so"))
        GTEST_SKIP() << "loaded by an earlier test in this process";
    test::WindowFixture f;
    EXPECT_FALSE(mapped("libtarkhal_tcp.so"));
    EXPECT_FALSE(mapped("libtarkhal_charts.so"));
    // The network window names this computer without a socket.
    f.w().mnuFileNetwork_Click();
    EXPECT_NE(f.w().rmote().model.history.find("Terminal Host Name is"), std::string::npos);
    EXPECT_FALSE(mapped("libtarkhal_tcp.so"));

    f.w().mnuOptCharts_Click();
    EXPECT_TRUE(mapped("libtarkhal_charts.so"));
    EXPECT_TRUE(f.w().chartsWindow()->findChild<ChartPlots*>()) << "the module draws the charts";

    Rmote& rmote = f.w().rmote();
    rmote.optHost_Click();
    rmote.portNumber = 0;
    rmote.cmdConnect_Click();
    EXPECT_TRUE(mapped("libtarkhal_tcp.so"));
    EXPECT_EQ(f.g().networkRole, role::Host) << rmote.model.history;
}

} // namespace
} // namespace tarkhal
