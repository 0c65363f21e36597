/* Reads every cell of a workbook's first sheet with FreeXL, a C library that reads .xls, and prints the milliseconds
   from opening the file to closing it, the characters of the cells as text, and the process's peak memory in bytes.
   A number counts as printed with up to 15 significant digits, as a general format shows it.
     freexl WORKBOOK */
#define _POSIX_C_SOURCE 200809L /* clock_gettime */

#include <freexl.h>

#include <stdio.h>
#include <sys/resource.h>
#include <time.h>

static double Milliseconds(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/* The characters of a UTF-8 text: its bytes that do not continue a character. */
static unsigned long Characters(const char* text)
{
    unsigned long count = 0;
    for (; *text; ++text)
        count += (*text & 0xC0) != 0x80;
    return count;
}

static unsigned long CellCharacters(const FreeXL_CellValue* cell)
{
    char number[32];
    switch (cell->type)
    {
    case FREEXL_CELL_INT:
        return (unsigned long)snprintf(number, sizeof number, "%d", cell->value.int_value);
    case FREEXL_CELL_DOUBLE:
        return (unsigned long)snprintf(number, sizeof number, "%.15g", cell->value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return Characters(cell->value.text_value);
    default:
        return 0;
    }
}

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const double start = Milliseconds();
    const void* book = NULL;
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_open(argv[1], &book) != FREEXL_OK || freexl_select_active_worksheet(book, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(book, &rows, &columns) != FREEXL_OK)
        return 1;
    unsigned long characters = 0;
    for (unsigned int row = 0; row < rows; ++row)
        for (unsigned short column = 0; column < columns; ++column)
        {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(book, row, column, &cell) != FREEXL_OK)
                return 1;
            characters += CellCharacters(&cell);
        }
    freexl_close(book);
    const double milliseconds = Milliseconds() - start;

    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    printf("%g %lu %ld\n", milliseconds, characters, usage.ru_maxrss * 1024L);
    return 0;
}
