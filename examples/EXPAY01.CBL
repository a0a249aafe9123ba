000100 IDENTIFICATION DIVISION.                                         EXPAY01
000200 PROGRAM-ID. EXPAY01.                                             EXPAY01
000300 ENVIRONMENT DIVISION.                                            EXPAY01
000400 DATA DIVISION.                                                   EXPAY01
000500 WORKING-STORAGE SECTION.                                         EXPAY01
000600 01  W-RATE          PIC 9V99   VALUE 1.25.                       EXPAY01
000700 01  W-TITLE         PIC X(20)  VALUE "WEEKLY PAY".               EXPAY01
000800 01  W-HOURS         PIC 9(3).                                    EXPAY01
000900 01  W-PAY           PIC 9(5)V99.                                 EXPAY01
001000 PROCEDURE DIVISION.                                              EXPAY01
001100 MAIN-PARA.                                                       EXPAY01
001200*    THE OVERTIME LIMIT "40" BELOW IS A POLICY VALUE              EXPAY01
001300     MOVE 40 TO W-HOURS.                                          EXPAY01
001400     COMPUTE W-PAY = W-HOURS * W-RATE.                            EXPAY01
001500     IF W-PAY > 999.99                                            EXPAY01
001600         DISPLAY "PAY ABOVE LIMIT"                                EXPAY01
001700     END-IF.                                                      EXPAY01
001800     DISPLAY W-TITLE.                                             EXPAY01
001900     STOP RUN.                                                    EXPAY01
