/*
 * Prints one fixed status line and ends with status 0.
 */
#include <cstdio>

int main()
{
    std::puts("zeltmark: the windows are not built yet; the question database is installed.");
    return 0;
}
