/* PRIMES - counts the primes below 2000000, showing how far it has come, until it is done or a
   key is pressed. */
#include <conio.h>

#define LIMIT 2000000L

static int is_prime(long n)
{
    long d;
    if (n < 2)
        return 0;
    for (d = 2; d * d <= n; d++)
        if (n % d == 0)
            return 0;
    return 1;
}

int main(void)
{
    long n, found = 0;
    int stopped = 0;

    clrscr();
    cputs("PRIMES - press any key to stop\r\n");
    for (n = 0; n < LIMIT; n++) {
        found += is_prime(n);
        if (n % 10000 == 0) {
            gotoxy(1, 3);
            cprintf("%ld numbers tried, %ld primes", n, found);
            if (kbhit()) {
                getch();
                stopped = 1;
                break;
            }
        }
    }
    gotoxy(1, 3);
    clreol();
    cprintf("%s: %ld primes below %ld.\r\n", stopped ? "Stopped" : "Done", found, n);
    cputs("Press any key.");
    getch();
    return 0;
}
