/* REPORT - a savings plan printed with printf: what a monthly deposit grows to in ten years at
   a few rates. */
#include <stdio.h>
#include <dos.h>

int main(void)
{
    static const double rates[] = {2.0, 3.5, 5.0, 7.5};
    const double deposit = 100.0;
    struct date today;
    int r, year, month;

    getdate(&today);
    printf("SAVINGS PLAN                                  %02d.%02d.%04d\n", today.da_day,
           today.da_mon, today.da_year);
    printf("Deposit %.2f a month\n\n", deposit);
    printf("Year");
    for (r = 0; r < 4; r++)
        printf("   %10.1f%%", rates[r]);
    printf("\n");
    for (year = 1; year <= 10; year++) {
        printf("%4d", year);
        for (r = 0; r < 4; r++) {
            double balance = 0.0;
            for (month = 0; month < year * 12; month++)
                balance = balance * (1.0 + rates[r] / 1200.0) + deposit;
            printf("   %11.2f", balance);
        }
        printf("\n");
    }
    return 0;
}
