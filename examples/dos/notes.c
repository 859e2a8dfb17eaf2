/* NOTES - lines typed at the prompt (read with fgets) are listed in a window on the right with
   printf, until Ctrl-Z and Enter end the input; then the count blinks for a moment. */
#include <conio.h>
#include <dos.h>
#include <stdio.h>
#include <string.h>

int main(void)
{
    char line[60];
    int count = 0, i;

    clrscr();
    textbackground(BLUE);
    window(45, 5, 78, 15);
    clrscr();
    window(1, 1, 80, 25);
    textbackground(BLACK);
    gotoxy(1, 1);
    printf("NOTES - one a line, Ctrl-Z Enter ends");
    for (;;) {
        gotoxy(1, 3);
        clreol();
        printf("Note: ");
        if (fgets(line, sizeof line, stdin) == NULL)
            break;
        line[strcspn(line, "\n")] = '\0';
        count++;
        window(45, 5, 78, 15);
        textbackground(BLUE);
        gotoxy(1, count > 11 ? 11 : count);
        if (count > 11)
            printf("\n");
        printf("%2d %s", count, line);
        window(1, 1, 80, 25);
        textbackground(BLACK);
    }
    for (i = 0; i < 6; i++) {
        gotoxy(1, 17);
        if (i % 2 == 0)
            printf("%d notes taken.", count);
        else
            clreol();
        delay(150);
    }
    gotoxy(1, 17);
    printf("%d notes taken. Press a key.", count);
    getch();
    return 0;
}
