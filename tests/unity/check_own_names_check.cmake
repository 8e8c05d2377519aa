# The check that a test source keeps its names in namespace TORVANE_UNITY_ID
# (check_own_names.cmake), run on one made-up source per case: whether it is
# refused, and at which line.
# -D SCRATCH=<folder to write in>
set(failures "")
set(index 0)
# try_case(<line the check names, 0 when it takes the source> <source>)
function(try_case expected text)
  math(EXPR index "${index} + 1")
  set(index ${index} PARENT_SCOPE)
  set(source ${SCRATCH}/case${index}/tests/made_up/test_made_up.cpp)
  file(REMOVE_RECURSE ${SCRATCH}/case${index})
  file(WRITE ${source} "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -D SOURCES=${source} -D STAMP=${SCRATCH}/case${index}/checked
    -P ${CMAKE_CURRENT_LIST_DIR}/check_own_names.cmake RESULT_VARIABLE result OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  if(expected EQUAL 0 AND NOT result EQUAL 0)
    string(APPEND failures "case ${index} refused:\n${text}\n${output}\n")
  elseif(NOT expected EQUAL 0 AND result EQUAL 0)
    string(APPEND failures "case ${index} taken:\n${text}\n")
  elseif(NOT expected EQUAL 0 AND NOT output MATCHES "test_made_up.cpp:${expected}: ")
    string(APPEND failures "case ${index} refused, but not at line ${expected}:\n${text}\n${output}\n")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# The names two sources of a unit had met by: an anonymous namespace of the
# source's own, a test, an alias, all at file scope.
try_case(4 [=[
#include "ok.h"

namespace {
enum { TOTAL };
} // namespace
]=])
try_case(2 [=[
#include <gtest/gtest.h>
TEST(Suite, Case)
{
}
]=])
try_case(1 [=[
using Cases = ::testing::Types<int, long>;
]=])
# In the anonymous namespace before the build's one opens or after it
# closes, in the build's one alone (its names would be the program's), and
# in another.
try_case(2 [=[
namespace {
int a[2] = {1, 2};
namespace TORVANE_UNITY_ID {
} // namespace TORVANE_UNITY_ID
} // namespace
]=])
try_case(5 [=[
namespace {
namespace TORVANE_UNITY_ID {
int a;
} // namespace TORVANE_UNITY_ID
static int b;
} // namespace
]=])
try_case(1 [=[
namespace TORVANE_UNITY_ID {
int a;
} // namespace TORVANE_UNITY_ID
]=])
# After a specialization, which ends with its body.
try_case(4 [=[
template <> struct DamageCase<int> {
    static constexpr const char* fixture = "int";
};
int stray;
]=])
try_case(1 [=[
namespace TORVANE_UNITY_ID::inner {
} // namespace TORVANE_UNITY_ID::inner
]=])
# Taken: the names inside, and outside a specialization of a harness's
# template, on one line or two, of a type inside, and a printer. Each text, character and
# comment holds a brace that pairs with none: the check reads the code's
# braces only.
try_case(0 [=[
// A test; [ of a folder { whose comment holds braces.
#include "ok.h"
#define MAKE(name) \
    int name() { return 0; }

namespace {
namespace TORVANE_UNITY_ID {
struct CFixture {};
} // namespace TORVANE_UNITY_ID
} // namespace

template <> struct DamageCase<TORVANE_UNITY_ID::CFixture> {
    static constexpr const char* fixture = "{ not a block";
};
template <>
struct DamageCase<long> {
    static constexpr char brace = '{';
};
void PrintTo(const WINDOW_TILE& tile, std::ostream* out)
{
    *out << tile.width << "{";
}

/* A comment {
   of two lines */
namespace {
namespace TORVANE_UNITY_ID {

namespace {
enum { TOTAL };
const char* const kText = "\"{\\";
} // namespace

TEST(Suite, Case)
{
    int x[2] = {1, 2}; // {
    EXPECT_EQ(x[0], TOTAL + 1);
}

} // namespace TORVANE_UNITY_ID
} // namespace
]=])

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
