// A library for the loader's tests to find.

extern "C" __declspec(dllexport) int Twice(int value)
{
    return 2 * value;
}
