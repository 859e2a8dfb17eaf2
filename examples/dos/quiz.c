/* QUIZ - five sums in a box drawn with conio; each question is put in place with gotoxy and
   printf, each answer read with scanf, and marked right or wrong in colour. */
#include <conio.h>
#include <stdio.h>

#define QUESTIONS 5

static void box(int left, int top, int right, int bottom)
{
    int i;
    gotoxy(left, top);
    putchar(0xC9);
    for (i = left + 1; i < right; i++)
        putchar(0xCD);
    putchar(0xBB);
    for (i = top + 1; i < bottom; i++) {
        gotoxy(left, i);
        putchar(0xBA);
        gotoxy(right, i);
        putchar(0xBA);
    }
    gotoxy(left, bottom);
    putchar(0xC8);
    for (i = left + 1; i < right; i++)
        putchar(0xCD);
    putchar(0xBC);
}

int main(void)
{
    static const int a[QUESTIONS] = {7, 12, 9, 25, 6};
    static const int b[QUESTIONS] = {8, 15, 9, 17, 7};
    int i, answer, right = 0;

    clrscr();
    box(10, 3, 70, 11);
    gotoxy(30, 3);
    printf(" QUIZ: five sums ");
    for (i = 0; i < QUESTIONS; i++) {
        gotoxy(14, 5 + i);
        printf("%d. %2d + %2d = ", i + 1, a[i], b[i]);
        if (scanf("%d", &answer) != 1)
            break;
        gotoxy(40, 5 + i);
        if (answer == a[i] + b[i]) {
            textcolor(LIGHTGREEN);
            cprintf("right");
            right++;
        } else {
            textcolor(LIGHTRED);
            cprintf("wrong, it is %d", a[i] + b[i]);
        }
        textcolor(LIGHTGRAY);
    }
    gotoxy(14, 13);
    printf("%d of %d right. Press a key.", right, QUESTIONS);
    getch();
    clrscr();
    return 0;
}
