left Mayor = MC
right Sssid = GuestSnakesLadders

[GuestSnakesLaddersIntro]
Sssid: Sssalutations! Sssid's the name, and ladders are the game. | 스스슷, 안녕하쇼! 사다리 장수 스르륵이올시다.
Mayor: Why does a snake need a ladder? | 뱀한테 사다리가 왜 필요해요?
Sssid: I bought them before I'd thought it through. Now I like to sssee others climb. | 생각 없이 샀습죠. 이젠 남 타는 걸 보는 게 낙이올시다.
Sssid: Pick one of three railsss. Follow it down, and cross at every rung you meet. | 세 줄 중 하나를 골라 내려가다, 가로대를 만나면 건너쇼.
? What if I get nothing? | 아무것도 못 받으면요?
? Where's the catch? | 속임수는 없겠죠?
Sssid: There's a prize at every end, and one is doubled! Nothing up my sssleeves. | 어디로 가든 선물, 하나는 두 배! 소매에 숨긴 것도 없습죠.
Sssid: No sssleeves, even. Choose! | 애초에 소매가 없습죠. 스슬슬 고르쇼!
