// A stand-in for Internet Explorer in the Wine end-to-end test: appends the
// address it is asked to open to the file named by ZARNIVOK_OPENED, marked as
// asked of «iexplore».
#include <cstdio>
#include <cstdlib>
#include <cwchar>

int wmain(int argc, wchar_t** argv)
{
    const wchar_t* record = _wgetenv(L"ZARNIVOK_OPENED");
    FILE* out = record ? _wfopen(record, L"a") : nullptr;
    if (!out)
        return 1;
    fputs("iexplore", out);
    for (int i = 1; i < argc; ++i) {
        fputc(' ', out);
        // Addresses are ASCII; anything else is written as «?».
        for (const wchar_t* c = argv[i]; *c; ++c)
            fputc(*c < 128 ? static_cast<char>(*c) : '?', out);
    }
    fputc('\n', out);
    return fclose(out) == 0 ? 0 : 1;
}
